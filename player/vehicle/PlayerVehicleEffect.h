#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace qJ {

// The smoke and the explosion of the vehicle the player rides, driven by the player's hit
// points: the smoke starts once they run low, the explosion (with its sound at the player's
// ear) when he dies. Both effects are made when the level seats the player, under the vehicle
// at their anchors and quiet, and each starts only once; neither is ever put out again.
class PlayerVehicleEffect : public eng::Component {
 public:
  static constexpr const char* kSmogTemplate = "Texiao/paodan_explosion";
  static constexpr const char* kExplosionTemplate = "Texiao/Explode_car_01";
  static constexpr const char* kExplosionSound = "fx_barrelExplode";

  // --- settings (template) ---
  eng::Handle<eng::SceneObject> smogPosition;       // where the smoke sits
  eng::Handle<eng::SceneObject> explosionPosition;  // where the explosion sits

  // --- per level (a new level builds a new vehicle) ---
  bool isSmog = false;                    // the smoke has been started
  bool isExplode = false;                 // the explosion has been started
  eng::Handle<eng::SceneObject> smog;     // the smoke effect, made once
  eng::Handle<eng::SceneObject> explode;  // the explosion effect, made once

  template <class S>
  static void Describe(S& s) {
    s.Field("smogPosition", &PlayerVehicleEffect::smogPosition)
        .Field("explosionPosition", &PlayerVehicleEffect::explosionPosition);
  }

  // Makes the effects not made yet, quiet, at their anchors.
  void InitParticleEffects();
  // Starts the smoke, once.
  void Smog();
  // Starts the explosion and its sound, once.
  void Explode();

 private:
  // A quiet copy of the effect under the vehicle at the anchor (the vehicle's origin, logged,
  // when the template names none).
  eng::SceneObject* MakeEffect(const char* path, const eng::Handle<eng::SceneObject>& anchor,
                               const char* field);
};

}  // namespace qJ
