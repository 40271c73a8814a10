#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "player/seams/IHelicWeapons.h"

namespace eng {
class AudioSource;
}

namespace qJ {

class PlayerHealth;

// The enemy helicopter's weapons: machine-gun bursts while its script attacks (each burst shakes
// the player's view and rakes the air around him with tracers, but takes no hit points), the
// warning marker and glint while it aims, and the missile, which flies to where the player stood
// at launch. The missile itself hurts nobody: the helicopter's actor ends the level when it
// lands. Times are game seconds.
class EnemyHelicBehavior : public eng::Component, public IHelicWeapons {
 public:
  static constexpr const char* kTracerTemplate = "Prefabs/BulletTrack";
  static constexpr const char* kMissileTemplate = "Texiao/RPGRocket_Plane";
  static constexpr const char* kWarnTemplate = "UI/identify/danger_warn";
  static constexpr const char* kAimSound = "vx_female_rpgAlert";
  static constexpr const char* kFireSound = "vx_female_rpgFire";
  static constexpr float kBurstSeconds = 2.0f;
  static constexpr float kVolleyGap = 0.2f;      // between the volleys of a burst
  static constexpr float kTracerSeconds = 1.0f;  // a tracer's life
  static constexpr float kTracerSpeed = 220.0f;  // world units per second
  static constexpr eng::Vector3 kTracerStretch{10.0f, 10.0f, 500.0f};
  static constexpr float kMissileSeconds = 5.0f;  // the missile's life
  static constexpr float kWarnHeight = 6.0f;      // world units over the body
  static constexpr float kWarnAlpha = 0.7f;

  // Game seconds from the missile's launch to its landing, and so to the player's death: twice
  // a rocket soldier's rocket.
  static float MissileFlySeconds();

  // --- parts (per life: found at the first frame) ---
  eng::Handle<eng::SceneObject> container;                 // the body; the warning floats over it
  eng::Handle<eng::SceneObject> aimShine;                  // the glint while aiming
  eng::Handle<eng::SceneObject> firePos1, firePos1_2;      // first gun: tracer start and aim point
  eng::Handle<eng::SceneObject> firePos2, firePos2_2;      // second gun
  std::vector<eng::Handle<eng::SceneObject>> fireEffects;  // muzzle effects, on and off together
  eng::Handle<eng::AudioSource> fireSound;
  eng::Handle<eng::SceneObject> missileFirePoint;
  eng::Handle<eng::SceneObject> warn;  // the aim warning, made once
  eng::Handle<PlayerHealth> playerHealth;

  // --- state (per life) ---
  float coolTime = 0.0f;  // until the next burst; keeps falling while no attack is on
  bool isNormalAttack = false;
  bool isDead = false;

  template <class S>
  static void Describe(S&) {}

  // --- the actor's part ---
  void Attack();  // bursts from the next frame on
  void Aim();     // the warning and the glint; bursts stop
  void MissileAttack();
  // --- the hit points' part ---
  void Dead() override;
  void Reborn() override { isDead = false; }

  // --- firing ---
  void Fire();  // one burst
  void ShootMissile();
  void SetFireStatus(bool active);
  // One tracer from `from` toward `to`.
  void CastRay(const eng::Vector3& from, const eng::Vector3& to);
  // The missile from the launch point to `to`.
  void CastRay(const eng::Vector3& to);
  void GenWarn();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  eng::Routine CastRayC(float seconds);
  eng::Routine FireEffectsC(float seconds);
  void FindParts();
};

}  // namespace qJ
