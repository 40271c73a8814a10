#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "player/health/Health.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/ICharactorEventAI.h"
#include "player/vehicle/PlayerVehicleEffect.h"

namespace qJ {

// The player's hit points: enemy fire jolts the camera (at most once per cooldown) and lowers
// the points; the HUD's bar and low-health warning follow the points; below 30 % the danger
// sound runs (and stops again once a heal lifts the points above it); death stops the sounds,
// blows up the player's vehicle, and, while mission failure is switched on, plays the death
// camera and fails the mission with "PlayerDead".
//
// The player's component is the world's `Instance()` while it exists. Without a total from the
// level the player cannot die (the total is the largest int).
class PlayerHealth : public SingletonBehaviour<PlayerHealth, Health> {
 public:
  static constexpr const char* kDeadReason = "PlayerDead";   // the mission's failure reason
  static constexpr const char* kDeadSound = "fx_playerHitDead";
  static constexpr const char* kHealSound = "fx_HP_restore";
  static constexpr float kDangerRatio = 0.3f;     // share of the total at or below which the danger sound runs
  static constexpr float kFailDelay = 0.1f;       // game seconds from the death camera to the mission failure
  static constexpr float kDeadTurnSeconds = 3.0f;  // the scene camera's turn as the player falls

  eng::Handle<eng::SceneObject> head;     // the head bone the death camera is fixed to
  eng::Handle<eng::SceneObject> target;   // the camera rig (the scene camera's parent), taken on the first frame
  bool canHit = false;                    // the hit jolt may play
  float hitCoolTime = 0.0f;               // game seconds toward the next allowed jolt
  float coolDuration = 5.0f;              // the current cooldown, seconds
  eng::Handle<PlayerVehicleEffect> vehicleEffect;  // the smoke and blast of the vehicle he rides
  ComponentRef<ICharactorEventAI> vehicleEngine;   // the scripted actor that drives that vehicle
  bool isPlayDeadAnimation = false;       // the death presentation has run
  bool isDangerSoundOn = false;           // the player-danger loop was turned on and not off since

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
    s.Field("head", &PlayerHealth::head);
  }

 protected:
  // The total (largest int when the level gave none) and the camera rig.
  void OnFirstFrame() override;
  // The jolt's cooldown, in game time.
  void OnFrame() override;

 public:
  // --- the protocol
  // Ignored once the mission has succeeded or failed; counts entering the red zone for the
  // med-kit hint; the bar follows.
  void Damage(int damage, const HitParam* parm) override;
  // At or below 30 %: the danger sound and the vehicle's smoke.
  void BeInjured(const HitParam* parm) override;
  // Sounds off, the vehicle blown up, the joystick released, then the death presentation.
  void Dead(const HitParam* parm) override;
  // The HUD's low-health warning; the danger sound stops once the points are above 30 %.
  void OnCurrentBloodChange() override;

  // --- operations
  // The camera jolt of an enemy hit, at most once per cooldown (4 to 6 s, random).
  void Hit();
  // The death presentation, once, while mission failure is on: fire button released, normal
  // aim camera, motor and UI touch off, the death camera, then the mission fails.
  void DeadAnimation();
  // The HUD bar shows the points (when the total is at least 1).
  void ShowBloodBar();
  // A med kit: the restore sound, `percent` of the total added (held at the total), the bar.
  void Heal(int percent);
  // Seats the player in a vehicle: its smoke and blast (when it has them) follow the player's
  // points, and his death halts its script where it is.
  void SetVehicle(eng::SceneObject* vehicle);

 private:
  // At or below kDangerRatio of a positive total.
  bool InDanger() const;
  eng::Routine CamDead();
  void TurnDangerSound(bool on);
};

}  // namespace qJ
