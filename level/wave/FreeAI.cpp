/*
 * Runs a wave bot as a state machine whose states read and write the flags on FreeAI. OnCreate
 * ties injury and death to the bot, and OnFirstFrame finds the soldier, builds the machine and
 * starts its loop; until then Request does nothing. The states time their own stay, give orders to
 * the soldier and ask for the next state through Request. A calm bot goes between Idle and Moving,
 * and once isAttack is set, arrival leads to Attack instead of Idle.
 */
#include "level/wave/FreeAI.h"

#include <cmath>
#include <limits>

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/fsm/CrFSMMachine.h"
#include "framework/time/TimeAcc.h"
#include "level/actor/CharactorEventAI.h"
#include "level/file/GxEvent.h"
#include "level/wave/FreeAIManager.h"
#include "level/wave/HidePoints.h"
#include "player/health/EnemyHealth.h"
#include "player/motor/PlayerMotor.h"

namespace qJ {

using Machine = CrFSMMachine<FreeAI, FreeAI::State>;

// --- the states ---

// What every state has: its own two detection timers, which run only while it is current and
// keep their count between visits, and one frame for each of its routines.
class FreeAI::AIState : public CrFSMState<FreeAI, FreeAI::State> {
 public:
  TimeAcc accDetect{FreeAI::detectSec, false};
  TimeAcc accDetectEscape{FreeAI::detectEscapeSec, false};

  AIState(FreeAI* bot, State value, Machine* m) : CrFSMState(bot, value, m) {}
  void Update() override {}

 protected:
  // OnEnter is virtual, so this pointer reaches the derived state's version.
  eng::Routine Enter() override { return OneFrame(&AIState::OnEnter); }
  eng::Routine Exit() override { return OneFrame(nullptr); }
  eng::Routine Pause() override { return OneFrame(nullptr); }
  eng::Routine Continue() override { return OneFrame(nullptr); }
  virtual void OnEnter() {}

  CharactorEventAI* Soldier() const { return target->aiController.Get(); }
  static float Delta() {
    const eng::World* world = eng::World::Current();
    return world ? world->GetTime().DeltaTime() : 0.0f;
  }

 private:
  // The action runs when the routine starts, and the yield then gives up one frame before the
  // routine ends.
  eng::Routine OneFrame(void (AIState::*action)()) {
    if (action) (this->*action)();
    co_yield nullptr;
  }
};

class FreeAI::IdleState : public AIState {
 public:
  TimeAcc acc{0.0f, true};  // this visit's idle

  using AIState::AIState;

  void Update() override {
    const float delta = Delta();
    if (acc.Update(delta)) {
      if (!target->isDead) target->Request(State::Moving);
      target->DetectAttackRange();
    }
    // This costs little for a calm or attacking bot, since DetectAttackRange returns before
    // measuring the distance.
    if (accDetect.Update(delta)) target->DetectAttackRange();
    if (accDetectEscape.Update(delta)) target->DetectEscape();
  }

 protected:
  void OnEnter() override {
    // The first idle of a bot, and the first after the wave is made ready, is a short pause.
    const float seconds = target->isFirstIdle
                              ? static_cast<float>(eng::Random::Range(1, 3))
                              : eng::Random::Range(FreeAI::minIdleSec, FreeAI::maxIdleSec);
    // Cleared on use, so later idles take the long range until ReadyAttack sets it again.
    target->isFirstIdle = false;
    if (CharactorEventAI* soldier = Soldier()) {
      soldier->WalkEnd();
      if (target->isReadyAttack)
        soldier->Crouch(nullptr);
      else
        soldier->Idle(nullptr);
    }
    // The timer is restarted on each entry, so every visit gets its full length.
    acc.Reset(seconds);
  }
};

class FreeAI::AttackState : public AIState {
 public:
  TimeAcc moveAcc{0.0f, true};  // this visit's attack

  using AIState::AIState;

  void Update() override {
    const float delta = Delta();
    if (CharactorEventAI* soldier = Soldier()) soldier->RotateToTarget();
    // Arrival brings an attacking bot back here, which makes the cycle of attack and new cover.
    if (moveAcc.Update(delta)) target->Request(State::Moving);
    if (accDetectEscape.Update(delta)) target->DetectEscape();
  }

 protected:
  void OnEnter() override {
    if (CharactorEventAI* soldier = Soldier()) {
      soldier->WalkEnd();
      soldier->Attack(nullptr);
    }
    moveAcc.Reset(eng::Random::Range(FreeAI::minAttackSec, FreeAI::maxAttackSec));
  }
};

class FreeAI::MovingState : public AIState {
 public:
  bool update = false;  // the move is under way
  float delay = 0.0f;   // game seconds before arrival is tested
  // Kept as a member because the soldier is handed its address, which must stay valid after
  // OnEnter returns.
  GxEvent event;        // the current move

  using AIState::AIState;

  void Update() override {
    CharactorEventAI* soldier = Soldier();
    // Arrival is not asked about until delay falls below 0, so a result left from the previous
    // move cannot end this one at once. With 0.2 second frames it goes 0.3, 0.1, -0.1, and the
    // third frame is the first to ask.
    if (delay >= 0.0f) {
      delay -= Delta();
    } else if (update && soldier && soldier->IsGetDestination()) {
      update = false;
      soldier->WalkEnd();
      target->Request(target->isAttack ? State::Attack : State::Idle);
    }
    if (accDetect.Update(Delta())) target->DetectAttackRange();
    if (target->isDead && soldier) soldier->WalkEnd();
  }

 protected:
  void OnEnter() override {
    // Cleared first, so the early returns below leave no arrival test running.
    update = false;
    CharactorEventAI* soldier = Soldier();
    if (target->isDead || !soldier) return;
    HidePoints* cover = HidePoints::Instance();
    eng::SceneObject* point = cover ? cover->GetRandomClosestPoint(target->Owner()) : nullptr;
    if (!point) {
      // Every point is taken: the bot holds its ground and goes on as it was.
      target->Request(target->isAttack ? State::Attack : State::Idle);
      return;
    }
    event = GxEvent();
    event.moveTarget = eng::Handle<eng::SceneObject>(point);
    // A calm bot walks. A ready one runs, and it also fires on the way if it is already attacking
    // and the player is within the escape distance.
    if (!target->isReadyAttack)
      soldier->Walk(&event);
    else if (target->isAttack && target->IsEscape())
      soldier->RunAndAttack(&event);
    else
      soldier->Run(&event);
    update = true;
    delay = FreeAI::arrivalDelay;
  }
};

// Its Update is the empty one of the base, so this state asks for no other.
class FreeAI::DeadState : public AIState {
 public:
  using AIState::AIState;

 protected:
  void OnEnter() override {
    if (CharactorEventAI* soldier = Soldier()) soldier->WalkEnd();
  }
};

class FreeAI::AIMachine : public Machine {
 public:
  explicit AIMachine(FreeAI* bot) : Machine(bot) {}

  void Init() override {
    Machine::Init();
    AddState(std::make_shared<IdleState>(target, FreeAI::State::Idle, this));
    AddState(std::make_shared<AttackState>(target, FreeAI::State::Attack, this));
    AddState(std::make_shared<MovingState>(target, FreeAI::State::Moving, this));
    AddState(std::make_shared<DeadState>(target, FreeAI::State::Dead, this));
    // The four states are added before the first one is chosen.
    ChangeState(FreeAI::State::Idle);
  }
};

// --- the bot ---

FreeAI::FreeAI() = default;
// Defined here, where AIMachine is complete, because the header only declares it and unique_ptr
// needs the full type to delete it.
FreeAI::~FreeAI() = default;

void FreeAI::OnCreate() {
  // Added after the soldier's hit points: their injury and death now reach the bot.
  EnemyHealth* health = Owner().GetComponent<EnemyHealth>();
  if (!health) return;
  // The callbacks hold a handle and test it, so they do nothing if the bot is gone while the hit
  // points remain.
  const eng::Handle<FreeAI> self(this);
  health->onInjured = [self] {
    if (self) self->Attack();
  };
  health->onDead = [self] {
    if (self) self->Dead();
  };
}

void FreeAI::OnFirstFrame() {
  aiController = eng::Handle<CharactorEventAI>(Owner().GetComponent<CharactorEventAI>());
  if (!aiController) {
    eng::Log::Warning("wave bot '", Owner().Name(), "' has no soldier actor to drive; it stands");
    return;
  }
  // Set only when there is a soldier, so a bot without one ignores all requests.
  machine = MakeMachine<AIMachine>(this);
  // A level-file script would fight the bot for the soldier.
  aiController->StopAllRoutines();
  StartRoutine(machine->MainLoop());
}

void FreeAI::Request(State state) {
  if (machine) machine->ChangeState(state);
}

FreeAI::State FreeAI::CurrentState() const {
  return machine ? machine->CurrentEnum() : State::Idle;
}

void FreeAI::ReadyAttack() {
  if (isReadyAttack) return;
  isReadyAttack = true;
  // The flags are set before the request, so the Moving state sees a ready bot and runs. If the
  // machine does not exist yet the request is lost, but the flags still shape the first idle.
  isFirstIdle = true;
  Request(State::Moving);
}

void FreeAI::Attack() {
  // Without a machine isAttack stays false, so a later injury or pick can still start the attack.
  // Readiness is not required: an injured calm bot attacks too.
  if (isAttack || !machine) return;
  isAttack = true;
  Request(State::Attack);
}

void FreeAI::Dead() {
  if (isDead) return;
  // Set before the manager is called, so IsDead already answers true during the pick.
  isDead = true;
  if (FreeAIManager* bots = FreeAIManager::Existing()) bots->PickOneAttack();
  Request(State::Dead);
}

float FreeAI::GetDistToPlayer() const {
  const PlayerMotor* player = PlayerMotor::Instance();
  // Infinity is beyond any finite limit, so without a player neither the attack range nor the
  // escape test succeeds.
  if (!player) return std::numeric_limits<float>::infinity();
  const eng::Vector3 a = player->Owner().Position();
  const eng::Vector3 b = Owner().Position();
  return std::hypot(a.x - b.x, a.z - b.z);
}

void FreeAI::DetectAttackRange() {
  if (!isReadyAttack || isAttack || isDead) return;
  // A player at exactly EnemySafeDistance counts as in range.
  if (GetDistToPlayer() > Database::GlobalConfig::Instance().EnemySafeDistance) return;
  isAttack = true;
  Request(State::Attack);
}

bool FreeAI::IsEscape() const {
  return GetDistToPlayer() <= Database::GlobalConfig::Instance().MinDistForEscape;
}

void FreeAI::DetectEscape() {
  // Readiness is not tested, so a calm bot moves off as well, at a walk.
  if (!isDead && IsEscape()) Request(State::Moving);
}

}  // namespace qJ
