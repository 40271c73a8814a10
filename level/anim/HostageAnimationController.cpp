#include "level/anim/HostageAnimationController.h"

#include <functional>
#include <utility>

#include "engine/anim/Animation.h"
#include "framework/fsm/CrFSMMachine.h"
#include "framework/fsm/CrFSMState.h"

namespace qJ {

using HostageStateKey = HostageAnimationController::HostageStateEnum;
using ClipGroup = HostageGroupName;
using HostageFsm = CrFSMMachine<HostageAnimationController, HostageStateKey>;

// --- the machine and its states ---

// A state of the hostage's machine. Entry, continue, pause and exit each do their one action at
// once and end a frame later; the entry of a state with a hold waits that long (game time) first.
class HostageAnimationController::HostageState
    : public CrFSMState<HostageAnimationController, HostageStateKey> {
 public:
  using CrFSMState::CrFSMState;
  void Update() override {}

  // The hostage was on his feet before the current state: standing, walking, running or idling
  // standing (no state before counts as kneeling).
  bool IsLastStandStatus() const {
    const HostageStateKey last = machine->LastEnum();
    return machine->Last() && (last == HostageStateKey::Stand || last == HostageStateKey::Walk ||
                               last == HostageStateKey::Run || last == HostageStateKey::Idle);
  }

 protected:
  virtual void OnEnter() {}
  virtual void OnContinue() {}
  virtual float Hold() const { return 0.0f; }

  eng::Routine Enter() override {
    return Act([this] { OnEnter(); }, Hold());
  }
  eng::Routine Continue() override {
    return Act([this] { OnContinue(); }, 0.0f);
  }
  eng::Routine Pause() override { return Act(nullptr, 0.0f); }
  eng::Routine Exit() override { return Act(nullptr, 0.0f); }

  HostageAnimationController& Body() const { return *target; }

 private:
  static eng::Routine Act(std::function<void()> action, float hold) {
    if (action) action();
    if (hold > 0.0f) co_yield eng::WaitForSeconds{hold};
    co_yield nullptr;
  }
};

namespace {

using HostageState = HostageAnimationController::HostageState;

// A posture or a move with one clip: played on entry and, when `replays`, again after a flinch
// (within the clip's cross-fade).
class OneClipState : public HostageState {
 public:
  OneClipState(HostageAnimationController* body, HostageStateKey key, HostageFsm* m,
               ClipGroup group, bool replays)
      : HostageState(body, key, m), group_(group), replays_(replays) {}

 protected:
  void OnEnter() override { Body().Play(group_); }
  void OnContinue() override {
    if (replays_) Body().Play(group_);
  }

 private:
  ClipGroup group_;
  bool replays_;
};

}  // namespace

// Kneeling with the hands on the head; a flinch plays out over it.
class HostageAnimationController::CrouchState : public OneClipState {
 public:
  CrouchState(HostageAnimationController* body, HostageFsm* m)
      : OneClipState(body, HostageStateKey::Crouch, m, ClipGroup::CrouchIdle, false) {}
};

// The state the machine starts in: standing idle.
class HostageAnimationController::StandState : public OneClipState {
 public:
  StandState(HostageAnimationController* body, HostageFsm* m)
      : OneClipState(body, HostageStateKey::Stand, m, ClipGroup::StandIdle, true) {}
};

class HostageAnimationController::WalkState : public OneClipState {
 public:
  WalkState(HostageAnimationController* body, HostageFsm* m)
      : OneClipState(body, HostageStateKey::Walk, m, ClipGroup::StandWalk, true) {}
};

class HostageAnimationController::RunState : public OneClipState {
 public:
  RunState(HostageAnimationController* body, HostageFsm* m)
      : OneClipState(body, HostageStateKey::Run, m, ClipGroup::StandRun, true) {}
};

// No random pick: the idle keeps the posture of the state it replaced. A second Idle while
// idling has Idle as its last state and so stands the hostage up.
class HostageAnimationController::IdleState : public HostageState {
 public:
  IdleState(HostageAnimationController* body, HostageFsm* m)
      : HostageState(body, HostageStateKey::Idle, m) {}

 protected:
  void OnEnter() override { Body().Play(PostureIdle()); }
  void OnContinue() override { Body().Play(PostureIdle()); }

 private:
  ClipGroup PostureIdle() const {
    return IsLastStandStatus() ? ClipGroup::StandIdle : ClipGroup::CrouchIdle;
  }
};

// Only ever an interruption: the kneeling flinch only while the current state is Crouch.
class HostageAnimationController::HitState : public HostageState {
 public:
  HitState(HostageAnimationController* body, HostageFsm* m)
      : HostageState(body, HostageStateKey::Hit, m) {}

 protected:
  void OnEnter() override {
    const bool kneeling = machine->Current() && machine->CurrentEnum() == HostageStateKey::Crouch;
    Body().Play(kneeling ? ClipGroup::CrouchHit : ClipGroup::StandHit);
  }
  float Hold() const override { return hitPauseTime; }
};

// Terminal: the fall that fits the state just left (none counts as kneeling); it stops the
// machine's loop, which runs on the controller, and every clip.
class HostageAnimationController::DeadState : public HostageState {
 public:
  DeadState(HostageAnimationController* body, HostageFsm* m)
      : HostageState(body, HostageStateKey::Dead, m) {}

 protected:
  void OnEnter() override {
    Body().PlayStop(machine->LastEnum() == HostageStateKey::Crouch ? ClipGroup::CrouchDead
                                                                   : ClipGroup::StandDead);
  }
};

class HostageAnimationController::HostageMachine : public HostageFsm {
 public:
  using CrFSMMachine::CrFSMMachine;

  // The seven states, then the first change, to Stand.
  void Init() override {
    CrFSMMachine::Init();
    HostageAnimationController* body = target;
    AddState(std::make_shared<CrouchState>(body, this));
    AddState(std::make_shared<StandState>(body, this));
    AddState(std::make_shared<HitState>(body, this));
    AddState(std::make_shared<DeadState>(body, this));
    AddState(std::make_shared<WalkState>(body, this));
    AddState(std::make_shared<RunState>(body, this));
    AddState(std::make_shared<IdleState>(body, this));
    ChangeState(HostageStateKey::Stand);
  }
};

// --- creation ---

HostageAnimationController::HostageAnimationController() = default;
HostageAnimationController::~HostageAnimationController() = default;

void HostageAnimationController::OnCreate() { Create(); }

void HostageAnimationController::Create() {
  // Every fragment plays at speed 1; the falls and flinches keep their clips' own wrap mode
  // (Dead sets Once for the whole figure).
  struct Row {
    ClipGroup group;
    PlayMethod method;
    eng::WrapMode wrap;
  };
  using PM = PlayMethod;
  using WM = eng::WrapMode;
  constexpr Row rows[] = {
      {ClipGroup::CrouchDead, PM::Play, WM::Default},
      {ClipGroup::CrouchHit, PM::Play, WM::Default},
      {ClipGroup::CrouchIdle, PM::CrossFade, WM::Loop},
      {ClipGroup::StandDead, PM::Play, WM::Default},
      {ClipGroup::StandHit, PM::Play, WM::Default},
      {ClipGroup::StandIdle, PM::CrossFade, WM::Loop},
      {ClipGroup::StandRun, PM::CrossFade, WM::Loop},
      {ClipGroup::StandWalk, PM::CrossFade, WM::Loop},
  };
  constexpr float kFade = 0.1f;
  for (const Row& row : rows)
    AddGroup(row.group, AnimFrag(ClipName(row.group), row.method, kFade, row.wrap));
  hostageMachine = MakeMachine<HostageMachine>(this);
  // On the controller itself: the dead state stops it with the controller's own routines.
  StartRoutine(hostageMachine->MainLoop());
}

// --- requests ---

void HostageAnimationController::ClearAndChange(HostageStateEnum state) {
  if (!hostageMachine) return;
  hostageMachine->ClearChangingAndInterrution();
  hostageMachine->ChangeState(state);
}

void HostageAnimationController::Change(HostageStateEnum state) {
  if (hostageMachine) hostageMachine->ChangeState(state);
}

void HostageAnimationController::Idle() { Change(HostageStateKey::Idle); }
void HostageAnimationController::Walk() { ClearAndChange(HostageStateKey::Walk); }
void HostageAnimationController::Run() { ClearAndChange(HostageStateKey::Run); }
void HostageAnimationController::CrouchAim() { Change(HostageStateKey::Crouch); }

void HostageAnimationController::Hit() {
  if (hostageMachine) hostageMachine->InterruptState(HostageStateKey::Hit);
}

void HostageAnimationController::Dead() {
  ChangeAllWrapMode(eng::WrapMode::Once);
  ClearAndChange(HostageStateKey::Dead);
}

// --- reads ---

bool HostageAnimationController::IsDead() const {
  return hostageMachine && hostageMachine->Current() &&
         hostageMachine->CurrentEnum() == HostageStateKey::Dead;
}

HostageAnimationController::HostageStateEnum HostageAnimationController::CurrentStateEnum() const {
  return hostageMachine ? hostageMachine->CurrentEnum() : HostageStateKey::Crouch;
}

const std::string& HostageAnimationController::Suffix(GroupName group) const {
  switch (group) {
    case ClipGroup::CrouchDead:
      return strCrouchDead;
    case ClipGroup::CrouchHit:
      return strCrouchHit;
    case ClipGroup::CrouchIdle:
      return strCrouchIdle;
    case ClipGroup::StandDead:
      return strStandDead;
    case ClipGroup::StandHit:
      return strStandHit;
    case ClipGroup::StandIdle:
      return strStandIdle;
    case ClipGroup::StandRun:
      return strRun;
    case ClipGroup::StandWalk:
      return strStandWalk;
  }
  return strStandIdle;
}

std::string HostageAnimationController::ClipName(GroupName group) const {
  return rolePrefix + Suffix(group);
}

}  // namespace qJ
