#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace qJ {

// A thrown grenade's flight: a simple ballistic path on game time, exploding on the first
// contact (checked in the frame, the late frame and every physics step) and vanishing unexploded
// after kLifetime seconds. The explosion shows "Texiao/GrenadeExplode", sounds
// "fx_grenade_explode" and hands every soldier body part within GlobalConfig GrenadeRadius its
// explosion damage. Colliders of the grenade itself, of the thrower's object tree and of the UI
// layers never set it off.
class GrenadeDetector : public eng::Component {
 public:
  static constexpr float kGravity = 5.8f;         // units per second squared, applied after the move
  static constexpr float kLifetime = 4.0f;        // game seconds of flight before it vanishes
  static constexpr float kContactRadius = 0.4f;   // units around the grenade that count as contact
  static constexpr float kEffectLifetime = 5.0f;  // seconds the explosion effect lives
  static constexpr const char* kExplosionEffect = "Texiao/GrenadeExplode";
  static constexpr const char* kExplosionSound = "fx_grenade_explode";

  eng::Vector3 velocity;                    // units per second
  bool isMove = false;                      // in flight
  float t = 0.0f;                           // game seconds since the throw
  eng::Handle<eng::SceneObject> thrower;    // whose object tree the contact test ignores
  std::uint32_t contactMask = 0;            // layers that set it off: all but the HUD's and the hands'

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;

 public:
  // Starts the flight at `velocity` from where the grenade is now.
  void Move(const eng::Vector3& velocity);
  // The thrower's colliders (its object and descendants) never set the grenade off. Without a
  // thrower the play scene's player is ignored.
  void SetThrower(eng::SceneObject* thrower);
  // The grenade is flying.
  bool IsMoving() const { return isMove; }

 private:
  // A collider that counts touches the contact sphere: the grenade goes off.
  void CheckContact();
  void Explode();
  void DamageAround(const eng::Vector3& centre);
};

}  // namespace qJ
