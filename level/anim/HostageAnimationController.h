#pragma once
#include <memory>
#include <string>

#include "framework/anim/AnimationHelper.h"
#include "level/anim/HostageGroupName.h"

namespace qJ {

// A hostage's body: the hostage asks for a posture or a move (idle, walk, run, crouch), a flinch
// or his fall, and the controller turns each into a change or an interruption of its state
// machine, whose states play clip groups. A hostage never shoots, so there is no aim, no shot
// and no mixing of layers; his idle follows the posture he was in (kneeling or standing).
//
// Requests are applied by the machine's loop, never inside the call; Walk, Run and Dead drop
// whatever is pending first. Hit interrupts: the state in charge stays current and a standing
// state picks its clip up again afterwards, while a kneeling hostage lets the flinch play out.
class HostageAnimationController : public AnimationHelper<HostageGroupName> {
 public:
  using GroupName = HostageGroupName;
  enum class HostageStateEnum : int {
    Crouch = 0,
    Stand = 1,
    Hit = 2,
    Dead = 3,
    Walk = 4,
    Run = 5,
    Idle = 6,
  };
  class HostageState;
  class HostageMachine;
  class CrouchState;
  class StandState;
  class HitState;
  class DeadState;
  class WalkState;
  class RunState;
  class IdleState;

  static constexpr float hitPauseTime = 0.4f;  // game seconds a hit holds the machine

 protected:
  // --- fields (set in code, none from templates) ---
  std::string rolePrefix = "Hostage_";  // first part of every clip name

 private:
  // The clip names' suffixes: the kneeling ones begin with a capital, the standing ones do not.
  std::string strCrouchIdle = "Crouch_idle";
  std::string strCrouchDead = "Crouch_dead";
  std::string strCrouchHit = "Crouch_hit";
  std::string strStandIdle = "stand_idle";
  std::string strStandDead = "stand_dead";
  std::string strStandHit = "stand_hit";
  std::string strStandWalk = "stand_walk";
  std::string strRun = "stand_run";
  std::unique_ptr<HostageMachine> hostageMachine;  // made by the creation step

 public:
  HostageAnimationController();
  ~HostageAnimationController() override;

  // --- postures and moves ---
  void Idle();  // the idle of the posture the hostage was in
  void Walk();  // drops what is pending
  void Run();   // drops what is pending
  void CrouchAim();

  // --- actions ---
  void Hit();  // the flinch (an interruption); holds the machine for hitPauseTime
  // Every clip plays once from now on; what is pending is dropped and the machine goes to its
  // dead state, which stops it for good. Later requests are accepted and never applied.
  void Dead();

  // --- reads ---
  bool IsDead() const;
  // The current state; Crouch when there is none.
  HostageStateEnum CurrentStateEnum() const;
  // The clip name of a group: the role prefix followed directly by the group's suffix.
  std::string ClipName(GroupName group) const;

 protected:
  // --- hooks ---
  void OnCreate() override;
  void BeforePlay(GroupName /*name*/) override {}
  // The creation step: the groups, the machine (which starts standing) and its loop.
  virtual void Create();

 private:
  const std::string& Suffix(GroupName group) const;
  void ClearAndChange(HostageStateEnum state);
  void Change(HostageStateEnum state);
};

}  // namespace qJ
