#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "level/actor/CharactorEventAI.h"
#include "player/seams/ISoldierAI.h"

namespace eng {
class NavAgent;
}

namespace qJ {

class CharacterAnimationController;
class EnemyWeapon;
class PlayerHealth;

// The scripted actor of an enemy soldier, and the base of the rocket soldier and the friendly
// soldier. It carries out its script's steps on a navigation agent (walk, run, teleport), on its
// animation machine and on its rifle, and while it attacks it fires at its target on its own
// timer: each shot rolls a hit chance that falls off with the distance to the player and while
// the player moves with the joystick, and deals the level's attack damage (a tenth of it on an
// easy level). A wound stops it for a moment; its death stops its agent and drops its rifle. In
// wave levels the wave bot drives the same actions instead of a script.
//
// Times are game seconds.
class SoldierAI : public CharactorEventAI, public virtual ISoldierAI {
 public:
  static constexpr float kWalkSpeed = 1.7f;       // world units per second
  static constexpr float kRunSpeed = 3.0f;        // world units per second
  static constexpr float kFireAtOnce = 100.0f;    // a timer this full fires at the next frame
  static constexpr float kArrived = 0.01f;        // ground distance that counts as arrived
  static constexpr float kStaggerSeconds = 0.4f;  // a lone hit's stop
  static constexpr float kOverlapStaggerSeconds = 0.6f;  // a hit during another one's stop
  static constexpr float kEyeHeight = 1.6f;  // the eye point without a lineCastTest bone
  static constexpr eng::Vector3 kHitPoint{0.0f, 0.5f, 0.0f};  // of a shot at another actor

  // --- settings (template) ---
  float walkSpeed = kWalkSpeed;
  float runSpeed = kRunSpeed;
  eng::Handle<eng::SceneObject> lineCastTest;  // the eye point; the body parts set the head
  std::vector<std::string> fxEnemyShot{"fx_enemyAssault_1", "fx_enemyAssault_2",
                                       "fx_enemyAssault_3"};  // one picked per shot

  // --- found at the first frame (per life) ---
  eng::Handle<CharacterAnimationController> roleAnimMachine;
  eng::Handle<eng::SceneObject> player;
  eng::Handle<PlayerHealth> playerHealth;
  eng::Handle<EnemyWeapon> weapon;
  eng::Handle<eng::NavAgent> agent;

  // --- firing and staggering (per life) ---
  float timeAcc = 0.0f;       // since the last shot
  float eventGapTime = 1.0f;  // until the next shot, drawn anew after each
  bool isRunAndShoot = false;
  int hitting = 0;        // staggers under way
  float speed = 0.0f;     // the agent's, saved by the first stagger
  float acc = 0.0f;       // the agent's, saved by the first stagger
  eng::Vector3 velocity;  // the agent's, saved by the first stagger

  template <class S>
  static void Describe(S& s) {
    s.Field("walkSpeed", &SoldierAI::walkSpeed).Field("runSpeed", &SoldierAI::runSpeed);
    s.Field("lineCastTest", &SoldierAI::lineCastTest).Field("fxEnemyShot", &SoldierAI::fxEnemyShot);
  }

  // --- script actions ---
  void Run(const GxEvent* event) override;
  void Walk(const GxEvent* event) override;
  void ContinueMove() override;
  void Attack(const GxEvent* event) override;
  void Crouch(const GxEvent* event) override;
  void CrouchHide(const GxEvent* event) override;
  void Stand(const GxEvent* event) override;
  void TransformTo(const GxEvent* event) override;
  void Delay(const GxEvent* event) override;
  void Idle(const GxEvent* event) override;
  void RunAndAttack(const GxEvent* event) override;
  void WalkAndAttack(const GxEvent* event) override;
  void WalkAndAttackEnd(const GxEvent* event) override;
  void RunAndAttackEnd(const GxEvent* event) override;
  void WalkEnd() override;
  // Turns about the vertical only: the soldier stays upright facing a target above or below.
  void RotateToTarget() override;
  void Hitted() override;
  void Dead() override;
  bool IsGetDestination() override;
  void SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity, const GxEvent& firstEvent) override;

  // --- ISoldierAI ---
  bool IsHitting() const override { return hitting != 0; }
  void SetLineCastTest(eng::SceneObject& bone) override { lineCastTest = &bone; }

  // --- firing ---
  // Finds the soldier's parts and the player; draws the first pause between shots.
  virtual void Init();
  // One shot at the attack target, when the soldier may fire now.
  virtual void Shot();
  // Nothing stands between the player's view and the soldier (always for a friend).
  bool IsShootable() const;
  // One roll of the shot's hit chance.
  bool IsHit() const;
  // The damage of one hit.
  int GetDamage() const;
  // A shot's hit chance: the record's rate (0 or less always hits), lower while the player holds
  // the joystick and falling off from the fade-off start to nothing at its end, when the shot is
  // at the player that far away (ground distance).
  static float HitChance(double hitRate, bool stickHeld, std::optional<float> playerDistance);
  // The damage of one hit of a record's attack damage: at least 1, a tenth on an easy level.
  static int DamageOf(int attackDamage, bool easyLevel);

 protected:
  void OnFirstFrame() override { Init(); }
  // The firing timer; the rocket soldier has its own.
  void OnFrame() override;

 private:
  static float DrawGap();
  // Asks the animation machine, when there is one, for a posture or an action.
  void Pose(void (CharacterAnimationController::*request)());
  // On the agent toward the step's target at that speed (slower on an easy level).
  void MoveOn(const GxEvent* event, float topSpeed);
  // Runs or walks toward the step's target facing the attack target, firing from the next frame.
  void MoveAndFire(const GxEvent* event, bool run);
  // Turns about the vertical to face the point.
  void FaceFlat(eng::Vector3 point);
  eng::Routine Stagger();
  // Puts back the agent's motion saved by the first stagger.
  void RestoreAgent();
};

}  // namespace qJ
