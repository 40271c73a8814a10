#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderHit.h"
#include "framework/cache/TemplateURI.h"
#include "framework/singleton/SingletonScript.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/ICharactorEventAI.h"

namespace eng {
class Camera;
class TemplateAsset;
class UISprite;
}  // namespace eng

namespace qJ {

// The player's bullets: one ray per shot from the scene camera, bent by a spread that grows
// with the crosshair; the first collider met decides what the bullet does. Also keeps the
// mission's shot and hit counts, colours the crosshair while it rests on something shootable,
// and answers enemies' line-of-sight questions.
class BallisticController : public SingletonScript<BallisticController> {
 public:
  // What a bullet did with the collider it met first.
  enum class ShotOutcome { Soldier, ScoreObject, Barrel, Vehicle, ShellHole, Nothing };

  static constexpr const char* kBulletTrackPath = TemplateURI::bulletTrack;
  static constexpr const char* kHolePath = TemplateURI::commonBulletHole;
  static constexpr const char* kMetalHolePath = TemplateURI::metalBulletHole;
  static constexpr float kRange = 500.0f;              // shot and crosshair ray length, metres
  static constexpr float kSpreadScale = 0.1f;          // spread per unit of the weapon's factor
  static constexpr float kShellHoleLife = 0.5f;        // decal life and pool time, game seconds
  static constexpr float kHeadShotVoiceDelay = 0.3f;   // "vx_headshot" after "fx_headshot", s
  static constexpr float kTargetSoundDelay = 0.2f;     // range-target hit sounds, game seconds
  static constexpr float kHitSoundDelay = 0.13f;       // decal hit sound, game seconds

  uint32_t layerMask = eng::Layers::kAll;              // layers the shot and the crosshair test hit
  eng::Handle<eng::SceneObject> firePosition;          // muzzle of the weapon mounted at load
  float initFov = 60.0f;                               // scene camera's field of view at load, degrees
  const eng::TemplateAsset* bulletTrack = nullptr;     // tracer template, when it is one
  eng::Handle<eng::UISprite> aimCross;                 // the in-level crosshair sprite
  bool isLockEnemy = false;                            // the crosshair rests on something shootable
  ComponentRef<ICharactorEventAI> soldierAi;           // actor whose body part is under the crosshair

 protected:
  // The crosshair test, once a frame after loading while the tuning switch is on.
  void OnFrame() override;

 public:
  // Once per level after it is built: muzzle point, tracer, load field of view, crosshair.
  void LoadFinished();
  // One shot; `fireSeq` (the shot's number in the burst) is passed on and not used.
  void Fire(int fireSeq);
  void Shot(int fireSeq);
  // The bullet's effect on the collider met first, then a range target's score; `damage` is
  // the weapon's for this shot.
  ShotOutcome Dispatch(const eng::ColliderHit& hit, int damage);
  // The crosshair rests on something shootable that is not a moving soldier.
  bool IsLockEnemy() const;
  bool IsEnemyMoving() const;
  // A line from the scene camera to `targetPos` first meets a collider under `targetRoot`.
  bool LineCast(const eng::Vector3& targetPos, const eng::SceneObject* targetRoot) const;
  // Marks machine-gun damage on the mission when the item in hand is no pistol or grenade.
  void CheckUseMachineGun();
  // A bullet-hole decal at the hit, on capable phones.
  void GenerateShellHole(const eng::ColliderHit& hit, bool isMetal);
  // The spread size at this moment: every direction component varies within [-s, s].
  float SpreadSize() const;
  // The crosshair test itself.
  void DetectAimCross();
  // Seconds a tracer flies: three times the current weapon's fire interval.
  float TrackSpeed() const;

 private:
  eng::Camera* SceneCamera() const;
  std::shared_ptr<eng::TemplateAsset> bulletTrackAsset_;  // keeps bulletTrack loaded
};

}  // namespace qJ
