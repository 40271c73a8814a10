#pragma once
#include <memory>
#include <string>

#include "framework/anim/AnimationHelper.h"
#include "framework/fsm/CrFSMMachine.h"
#include "framework/fsm/CrFSMState.h"
#include "level/anim/SoldierClipGroup.h"
#include "player/seams/ICharacterAnimation.h"

namespace eng {
class Animation;
}

namespace qJ {

// A soldier's body: the actor asks for postures and actions (walk, run, crouch, aim, shoot, hit,
// die) and the controller turns each into a change or an interruption of its state machine,
// whose states play clip groups. Shooting on the move mixes two clips on two layers: the legs
// walk or run, the spine and everything above it shoot. It only plays clips: moving and turning
// the soldier are the actor's.
//
// Requests are applied by the machine's loop, one change over two frames, never inside the
// call. The moving requests (and Dead) drop whatever is pending first; the others queue behind
// it. Hit and Shoot interrupt: the state in charge stays current and picks its clip up again
// afterwards.
class CharacterAnimationController : public AnimationHelper<SoldierClipGroup>,
                                     public ICharacterAnimation {
 public:
  using GroupName = SoldierClipGroup;
  enum class EnemyStateEnum : int {
    Crouch = 0,
    Stand = 1,
    Hit = 2,
    Shot = 3,
    Dead = 4,
    Walk = 5,
    Run = 6,
    Idle = 7,
    Aim = 8,
    RunAndShoot = 9,
    HideCrouch = 10,
    WalkAndShoot = 11,
  };
  class EnemyState;
  class EnemyMachine;

  static constexpr float hitPauseTime = 0.4f;  // game seconds a hit holds the machine
  // Below each animation component's object: the bone whose subtree shoots during the mixes.
  static constexpr const char* kSpinePath = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";

 protected:
  // --- fields (set in code, none from templates) ---
  std::string rolePrefix = "Enemy_M_assault";  // first part of every clip name

 private:
  // The clip names' suffixes; Suffix() pairs them with their groups.
  std::string strCrouchIdle = "hide_crouch_01";
  std::string strHideCrouch = "aim_crouch_01";
  std::string strCrouchDead = "dead_crouch_01";
  std::string strCrouchShot = "shoot_crouch_01";
  std::string strCrouchHit = "hit_crouch_01";
  std::string strStandIdle0 = "idle_stand_01";
  std::string strStandIdle1 = "idle_stand_02";
  std::string strStandIdle2 = "idle_stand_03";
  std::string strStandAim = "aim_stand_01";
  std::string strStandDead = "dead_stand_01";
  std::string strStandShot = "shoot_stand_01";
  std::string strStandHit = "hit_stand_01";
  std::string strRun1 = "_run_01";
  std::string strRun2 = "_run_02";
  std::string strWalk = "_walk_01";
  std::unique_ptr<EnemyMachine> enemyMachine;  // made by the creation step

 public:
  CharacterAnimationController();
  ~CharacterAnimationController() override;

  // --- postures and moves ---
  void Walk();           // drops what is pending
  void Run();            // drops what is pending
  void RunAndShoot();    // drops what is pending; the legs run backwards, the upper body shoots
  void WalkAndAttack();  // drops what is pending; the legs walk, the upper body shoots
  void StandAim();
  void CrouchAim();
  // Its clip starts at once, even while earlier changes are pending.
  void HideCrouch();
  // Crouches again after a crouch, stands after a standing state, else keeps the clip playing.
  void Aim();
  void Idle();
  // Ends a moving shot's mix at once (no request to the machine).
  void RunAndAttackEnd();
  void WalkAndAttackEnd();

  // --- actions (interruptions) ---
  void Hit() override;  // the stagger; holds the machine for hitPauseTime
  void Shoot();
  // Every clip plays once from now on; what is pending is dropped and the machine goes to its
  // dead state, which stops it for good. Later requests are accepted and never applied.
  void Dead() override;

  // --- reads ---
  bool IsDead() const;
  // The current state; Crouch when there is none.
  EnemyStateEnum CurrentStateEnum() const;
  // The state current before the current one; Crouch when there is none.
  EnemyStateEnum LastStateEnum() const;
  // The clip name of a group: the role prefix followed directly by the group's suffix.
  std::string ClipName(GroupName group) const;

 protected:
  // --- hooks ---
  void OnCreate() override;
  void BeforePlay(GroupName /*name*/) override {}
  // The creation step: the groups, the machine and its loop. Subclasses change the prefix first.
  virtual void Create();

 private:
  const std::string& Suffix(GroupName group) const;
  // The walks and runs play at this speed: slower on an easy level.
  static float MoveSpeed();
  void StartRunAndShootMix();
  void StartWalkAndShootMix();
  // The moving shot: `legs` on layer 0 (backwards when asked), the crouch shot on layer 1 over
  // the spine, on every animation component below the controller that has the spine bone.
  void StartMix(const std::string& legs, bool backwards);
  // Stops both clips of the mix and puts them back on layer 0 with their own wrap mode; the
  // spine mask and the speed stay.
  void EndMix(const std::string& legs);
  // Clears what is pending and requests the state.
  void ClearAndChange(EnemyStateEnum state);
  void Change(EnemyStateEnum state);
};

}  // namespace qJ
