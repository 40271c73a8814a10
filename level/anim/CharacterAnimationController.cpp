#include "level/anim/CharacterAnimationController.h"

#include <array>
#include <utility>

#include "data/config/GlobalConfig.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "level/LevelLoader.h"

namespace qJ {

using SoldierState = CharacterAnimationController::EnemyStateEnum;
using ClipGroup = SoldierClipGroup;

// --- the machine and its states ---

// A state of the soldier's machine. Each routine does its one action in its first step and
// ends after one frame; the entry of a state with a hold waits that many game seconds first.
class CharacterAnimationController::EnemyState
    : public CrFSMState<CharacterAnimationController, SoldierState> {
 public:
  using CrFSMState::CrFSMState;
  void Update() override {}

  // The state before the current one stood: stand, walk, run, idle or the running shot.
  bool IsLastStandStatus() const {
    switch (machine->LastEnum()) {
      case SoldierState::Stand:
      case SoldierState::Walk:
      case SoldierState::Run:
      case SoldierState::Idle:
      case SoldierState::RunAndShoot:
        return true;
      default:
        return false;
    }
  }

 protected:
  virtual void OnEnter() {}
  virtual void OnContinue() {}
  virtual void OnPause() {}
  virtual void OnExit() {}
  virtual float EnterHold() const { return 0.0f; }

  eng::Routine Enter() override { return Step(&EnemyState::OnEnter, EnterHold()); }
  eng::Routine Exit() override { return Step(&EnemyState::OnExit, 0.0f); }
  eng::Routine Pause() override { return Step(&EnemyState::OnPause, 0.0f); }
  eng::Routine Continue() override { return Step(&EnemyState::OnContinue, 0.0f); }

  CharacterAnimationController& Soldier() const { return *target; }
  bool CurrentIs(SoldierState state) const {
    return machine->Current() && machine->CurrentEnum() == state;
  }

 private:
  eng::Routine Step(void (EnemyState::*action)(), float hold) {
    (this->*action)();
    if (hold > 0.0f) co_yield eng::WaitForSeconds{hold};
    co_yield nullptr;
  }
};

namespace {

using EnemyState = CharacterAnimationController::EnemyState;

// Crouch, Stand, Walk, Run: plays its group on entry, and again after an interruption when
// `replays` (which ends the hit or shot clip within the group's cross-fade).
class PostureState : public EnemyState {
 public:
  PostureState(CharacterAnimationController* soldier, SoldierState key,
               CrFSMMachine<CharacterAnimationController, SoldierState>* m, ClipGroup group,
               bool replays)
      : EnemyState(soldier, key, m), group_(group), replays_(replays) {}

 protected:
  void OnEnter() override { Soldier().Play(group_); }
  void OnContinue() override {
    if (replays_) Soldier().Play(group_);
  }

 private:
  ClipGroup group_;
  bool replays_;
};

// One of the three stand idles, drawn at entry and kept through interruptions.
class IdleState : public EnemyState {
 public:
  using EnemyState::EnemyState;
  ClipGroup idle = ClipGroup::StandIdle0;

 protected:
  void OnEnter() override {
    idle = GetIdle();
    Soldier().Play(idle);
  }
  void OnContinue() override { Soldier().Play(idle); }

 private:
  static ClipGroup GetIdle() {
    constexpr std::array<ClipGroup, 3> idles = {ClipGroup::StandIdle0, ClipGroup::StandIdle1,
                                                ClipGroup::StandIdle2};
    return idles[static_cast<std::size_t>(eng::Random::Range(0, 3))];
  }
};

// Hit and Shot: only ever interruptions. The crouch variant plays only over a crouch.
class ActionState : public EnemyState {
 public:
  ActionState(CharacterAnimationController* soldier, SoldierState key,
              CrFSMMachine<CharacterAnimationController, SoldierState>* m, ClipGroup stand,
              ClipGroup crouch, float hold)
      : EnemyState(soldier, key, m), stand_(stand), crouch_(crouch), hold_(hold) {}

 protected:
  void OnEnter() override { Soldier().Play(CurrentIs(SoldierState::Crouch) ? crouch_ : stand_); }
  float EnterHold() const override { return hold_; }

 private:
  ClipGroup stand_;
  ClipGroup crouch_;
  float hold_;
};

// Terminal: the fall that fits the posture just left; it stops the machine's loop, which runs on
// the controller, and every clip.
class DeadState : public EnemyState {
 public:
  using EnemyState::EnemyState;

 protected:
  void OnEnter() override {
    // No state before reads as Crouch too: a soldier killed before it ever stood falls crouched.
    Soldier().PlayStop(machine->LastEnum() == SoldierState::Crouch ? ClipGroup::CrouchDead
                                                                   : ClipGroup::StandDead);
  }
};

// Goes back to the crouch or the stand aim the soldier came from; after anything else it keeps
// the clip that plays.
class AimState : public EnemyState {
 public:
  using EnemyState::EnemyState;

 protected:
  void OnEnter() override {
    if (machine->LastEnum() == SoldierState::Crouch)
      Soldier().CrouchAim();
    else if (IsLastStandStatus())
      Soldier().StandAim();
  }
};

// The moving shots: the mix starts at entry and after interruptions, and ends when the state
// is paused or left.
class MixState : public EnemyState {
 public:
  MixState(CharacterAnimationController* soldier, SoldierState key,
           CrFSMMachine<CharacterAnimationController, SoldierState>* m,
           void (CharacterAnimationController::*start)(),
           void (CharacterAnimationController::*end)())
      : EnemyState(soldier, key, m), start_(start), end_(end) {}

 protected:
  void OnEnter() override { (Soldier().*start_)(); }
  void OnContinue() override { (Soldier().*start_)(); }
  void OnPause() override { (Soldier().*end_)(); }
  void OnExit() override { (Soldier().*end_)(); }

 private:
  void (CharacterAnimationController::*start_)();
  void (CharacterAnimationController::*end_)();
};

// Ducking behind cover starts its clip when the state is requested (the entry routine is made
// then), so the duck shows while earlier changes are still pending.
class HideCrouchState : public EnemyState {
 public:
  using EnemyState::EnemyState;

 protected:
  eng::Routine Enter() override {
    Soldier().Play(ClipGroup::HideCrouch);
    return EnemyState::Enter();
  }
};

}  // namespace

class CharacterAnimationController::EnemyMachine
    : public CrFSMMachine<CharacterAnimationController, SoldierState> {
 public:
  using CrFSMMachine::CrFSMMachine;

  // One state per key, then the first change, to Idle.
  void Init() override {
    CrFSMMachine::Init();
    CharacterAnimationController* s = target;
    using C = CharacterAnimationController;
    AddState(
        std::make_shared<PostureState>(s, SoldierState::Crouch, this, ClipGroup::Crouch, false));
    AddState(std::make_shared<PostureState>(s, SoldierState::Stand, this, ClipGroup::Stand, true));
    AddState(std::make_shared<ActionState>(s, SoldierState::Hit, this, ClipGroup::StandHit,
                                           ClipGroup::CrouchHit, hitPauseTime));
    AddState(std::make_shared<ActionState>(s, SoldierState::Shot, this, ClipGroup::StandShot,
                                           ClipGroup::CrouchShot, 0.0f));
    AddState(std::make_shared<DeadState>(s, SoldierState::Dead, this));
    AddState(std::make_shared<PostureState>(s, SoldierState::Walk, this, ClipGroup::Walk, true));
    AddState(std::make_shared<PostureState>(s, SoldierState::Run, this, ClipGroup::Run1, true));
    AddState(std::make_shared<IdleState>(s, SoldierState::Idle, this));
    AddState(std::make_shared<AimState>(s, SoldierState::Aim, this));
    AddState(std::make_shared<MixState>(s, SoldierState::RunAndShoot, this, &C::StartRunAndShootMix,
                                        &C::RunAndAttackEnd));
    AddState(std::make_shared<HideCrouchState>(s, SoldierState::HideCrouch, this));
    AddState(std::make_shared<MixState>(s, SoldierState::WalkAndShoot, this,
                                        &C::StartWalkAndShootMix, &C::WalkAndAttackEnd));
    ChangeState(SoldierState::Idle);
  }
};

// --- creation ---

CharacterAnimationController::CharacterAnimationController() = default;
CharacterAnimationController::~CharacterAnimationController() = default;

void CharacterAnimationController::OnCreate() { Create(); }

void CharacterAnimationController::Create() {
  struct Row {
    ClipGroup group;
    PlayMethod method;
    float fade;
    eng::WrapMode wrap;
    bool moving;  // plays at the soldiers' move speed
  };
  using PM = PlayMethod;
  using WM = eng::WrapMode;
  constexpr Row rows[] = {
      {ClipGroup::Crouch, PM::CrossFade, 0.2f, WM::Default, false},
      {ClipGroup::CrouchDead, PM::Play, 0.3f, WM::Once, false},
      {ClipGroup::CrouchShot, PM::Play, 0.3f, WM::Default, false},
      {ClipGroup::CrouchHit, PM::Play, 0.3f, WM::Once, false},
      {ClipGroup::HideCrouch, PM::Play, 0.3f, WM::Default, false},
      {ClipGroup::Stand, PM::CrossFade, 0.2f, WM::Loop, false},
      {ClipGroup::StandDead, PM::Play, 0.3f, WM::Once, false},
      {ClipGroup::StandShot, PM::Play, 0.3f, WM::Default, false},
      {ClipGroup::StandHit, PM::Play, 0.3f, WM::Once, false},
      {ClipGroup::Walk, PM::CrossFade, 0.1f, WM::Loop, true},
      {ClipGroup::Run1, PM::CrossFade, 0.1f, WM::Loop, true},
      {ClipGroup::Run2, PM::CrossFade, 0.1f, WM::Loop, true},
      {ClipGroup::StandIdle0, PM::CrossFade, 0.1f, WM::Loop, false},
      {ClipGroup::StandIdle1, PM::CrossFade, 0.1f, WM::Loop, false},
      {ClipGroup::StandIdle2, PM::CrossFade, 0.1f, WM::Loop, false},
  };
  for (const Row& row : rows) {
    AnimFrag frag(ClipName(row.group), row.method, row.fade, row.wrap);
    if (row.moving) frag.customSpeed = &CharacterAnimationController::MoveSpeed;
    // The stagger counts as over when the hit's hold ends, whatever its clip's length.
    if (row.group == ClipGroup::StandHit) {
      frag.useCustomClipLength = true;
      frag.length = hitPauseTime;
    }
    AddGroup(row.group, std::move(frag));
  }
  enemyMachine = MakeMachine<EnemyMachine>(this);
  // On the controller itself, not on the Handler: the dead state stops it with the controller's
  // own routines.
  StartRoutine(enemyMachine->MainLoop());
}

float CharacterAnimationController::MoveSpeed() {
  const LevelLoader* level = LevelLoader::Existing();
  return level && level->IsEasyMode() ? 1.0f - Database::GlobalConfig::Instance().EasyEnemeyRunDec
                                      : 1.0f;
}

// --- requests ---

void CharacterAnimationController::ClearAndChange(EnemyStateEnum state) {
  if (!enemyMachine) return;
  enemyMachine->ClearChangingAndInterrution();
  enemyMachine->ChangeState(state);
}

void CharacterAnimationController::Change(EnemyStateEnum state) {
  if (enemyMachine) enemyMachine->ChangeState(state);
}

void CharacterAnimationController::Walk() { ClearAndChange(SoldierState::Walk); }
void CharacterAnimationController::Run() { ClearAndChange(SoldierState::Run); }
void CharacterAnimationController::RunAndShoot() { ClearAndChange(SoldierState::RunAndShoot); }
void CharacterAnimationController::WalkAndAttack() { ClearAndChange(SoldierState::WalkAndShoot); }
void CharacterAnimationController::StandAim() { Change(SoldierState::Stand); }
void CharacterAnimationController::CrouchAim() { Change(SoldierState::Crouch); }
void CharacterAnimationController::HideCrouch() { Change(SoldierState::HideCrouch); }
void CharacterAnimationController::Aim() { Change(SoldierState::Aim); }
void CharacterAnimationController::Idle() { Change(SoldierState::Idle); }

void CharacterAnimationController::Hit() {
  if (enemyMachine) enemyMachine->InterruptState(SoldierState::Hit);
}

void CharacterAnimationController::Shoot() {
  if (enemyMachine) enemyMachine->InterruptState(SoldierState::Shot);
}

void CharacterAnimationController::Dead() {
  ChangeAllWrapMode(eng::WrapMode::Once);
  ClearAndChange(SoldierState::Dead);
}

// --- reads ---

bool CharacterAnimationController::IsDead() const {
  return enemyMachine && enemyMachine->Current() &&
         enemyMachine->CurrentEnum() == SoldierState::Dead;
}

CharacterAnimationController::EnemyStateEnum CharacterAnimationController::CurrentStateEnum()
    const {
  return enemyMachine ? enemyMachine->CurrentEnum() : SoldierState::Crouch;
}

CharacterAnimationController::EnemyStateEnum CharacterAnimationController::LastStateEnum() const {
  return enemyMachine ? enemyMachine->LastEnum() : SoldierState::Crouch;
}

const std::string& CharacterAnimationController::Suffix(GroupName group) const {
  switch (group) {
    case ClipGroup::Crouch:
      return strCrouchIdle;
    case ClipGroup::CrouchDead:
      return strCrouchDead;
    case ClipGroup::CrouchShot:
      return strCrouchShot;
    case ClipGroup::CrouchHit:
      return strCrouchHit;
    case ClipGroup::HideCrouch:
      return strHideCrouch;
    case ClipGroup::Stand:
      return strStandAim;
    case ClipGroup::StandDead:
      return strStandDead;
    case ClipGroup::StandShot:
      return strStandShot;
    case ClipGroup::StandHit:
      return strStandHit;
    case ClipGroup::Walk:
      return strWalk;
    case ClipGroup::Run1:
      return strRun1;
    case ClipGroup::Run2:
      return strRun2;
    case ClipGroup::StandIdle0:
      return strStandIdle0;
    case ClipGroup::StandIdle1:
      return strStandIdle1;
    case ClipGroup::StandIdle2:
      return strStandIdle2;
  }
  return strStandIdle0;
}

std::string CharacterAnimationController::ClipName(GroupName group) const {
  return rolePrefix + Suffix(group);
}

// --- the moving shots ---

void CharacterAnimationController::StartRunAndShootMix() {
  StartMix(ClipName(ClipGroup::Run2), true);
}
void CharacterAnimationController::StartWalkAndShootMix() {
  StartMix(ClipName(ClipGroup::Walk), false);
}
void CharacterAnimationController::RunAndAttackEnd() { EndMix(ClipName(ClipGroup::Run2)); }
void CharacterAnimationController::WalkAndAttackEnd() { EndMix(ClipName(ClipGroup::Walk)); }

void CharacterAnimationController::StartMix(const std::string& legs, bool backwards) {
  const std::string upper = ClipName(ClipGroup::CrouchShot);
  for (eng::Animation* animation : Owner().GetComponentsInChildren<eng::Animation>()) {
    eng::SceneObject* spine = animation->Owner().FindChild(kSpinePath);
    if (!spine) continue;
    animation->Stop();
    if (eng::AnimationState* state = animation->State(legs)) {
      state->SetLayer(0);
      state->SetWrapMode(eng::WrapMode::Loop);
      if (backwards) state->SetSpeed(-1.0f);
      animation->Play(legs, eng::PlayMode::StopSameLayer);
    }
    if (eng::AnimationState* state = animation->State(upper)) {
      state->AddMixingTransform(*spine, true);
      state->SetLayer(1);
      state->SetWrapMode(eng::WrapMode::Loop);
      animation->Play(upper, eng::PlayMode::StopSameLayer);
    }
  }
}

void CharacterAnimationController::EndMix(const std::string& legs) {
  const std::string clips[] = {ClipName(ClipGroup::CrouchShot), legs};
  for (eng::Animation* animation : Owner().GetComponentsInChildren<eng::Animation>()) {
    if (!animation->Owner().FindChild(kSpinePath)) continue;
    for (const std::string& clip : clips) {
      eng::AnimationState* state = animation->State(clip);
      if (!state) continue;
      animation->Stop(clip);
      state->SetLayer(0);
      state->SetWrapMode(eng::WrapMode::Default);
    }
  }
}

}  // namespace qJ
