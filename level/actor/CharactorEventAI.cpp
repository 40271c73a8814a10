#include "level/actor/CharactorEventAI.h"

#include <limits>
#include <utility>

#include "data/tables/LevelBean.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/GlobalReference.h"
#include "framework/fsm/CrFSMMachine.h"
#include "framework/fsm/CrFSMState.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "level/LevelLoader.h"
#include "level/file/LevelReader.h"
#include "level/file/LevelSubEvent.h"
#include "player/health/Health.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/IScoreManager.h"
#include "player/seams/IWorldObjectUIManager.h"

namespace qJ {
namespace {

using Type = GxEventType;

// Steps that move to or turn towards their target: without one they cannot run.
bool NeedsTarget(Type type) {
  return type == Type::Walk || type == Type::Run || type == Type::RunAndAttack ||
         type == Type::WalkAndAttack || type == Type::TransformTo;
}

bool Runnable(const GxEvent& event) { return !NeedsTarget(event.eventType) || event.moveTarget; }

bool HasSteps(const GxEvent& event) { return event.subEvent && !event.subEvent->events.empty(); }

}  // namespace

// --- the script's machine ---

// One step of the script. Its entry starts the step, its per-frame step tests whether the step
// is done and then asks for the next state; a SubEvent step loops over its nested script inside
// this one state.
class CharactorEventAI::EventState : public CrFSMState<CharactorEventAI, EventEnum> {
 public:
  // --- fields (per run of the script) ---
  GxEvent ent;          // this state's step
  int subEventIdx = 0;  // SubEvent: the nested step running now
  int loopTime = 0;     // SubEvent: passes finished
  int execTime = 0;     // times entered
  float delayTime = 0;  // game seconds since the current (nested) step started

  EventState(CharactorEventAI* actor, EventEnum index, CrFSMMachine<CharactorEventAI, EventEnum>* m,
             GxEvent step)
      : CrFSMState(actor, index, m), ent(std::move(step)) {}

  void ResetCounters() { subEventIdx = loopTime = execTime = 0; }

  void Update() override {
    if (target->isDead) return;
    if (ent.eventType != Type::SubEvent) {
      if (HandleEventUpdate(ent)) MoveNextEvent();
      return;
    }
    if (!HasSteps(ent)) {  // reported at set-up: nothing to loop over
      RequestNext();
      return;
    }
    const LevelSubEvent& sub = *ent.subEvent;
    if (HandleEventUpdate(sub.events[static_cast<std::size_t>(subEventIdx)])) MoveNextEvent();
    // The passes used up or the terminal signal stored: on to the next step, asked once even
    // when both hold in one frame, so the next step is entered once. The signal stays stored.
    if (loopTime >= sub.loopTime) {
      RequestNext();
    } else if (target->signal && !sub.terminalSignal.empty() &&
               *target->signal == sub.terminalSignal) {
      loopTime = sub.loopTime;
      RequestNext();
    }
  }

 protected:
  eng::Routine Enter() override { return OneFrame(&EventState::OnEnter); }
  eng::Routine Exit() override { return OneFrame(&EventState::OnExit); }
  eng::Routine Pause() override { return OneFrame(nullptr); }
  eng::Routine Continue() override { return OneFrame(nullptr); }

 private:
  eng::Routine OneFrame(void (EventState::*action)()) {
    if (action) (this->*action)();
    co_yield nullptr;
  }

  void OnEnter() {
    ++execTime;
    if (target->isDead) return;
    if (ent.eventType != Type::SubEvent) return StartEvent(ent);
    subEventIdx = 0;
    loopTime = 0;
    if (HasSteps(ent)) StartEvent(ent.subEvent->events.front());
  }

  // Moves end standing: the leaving step (or nested step) idles and stops walking.
  void OnExit() {
    const GxEvent* step = &ent;
    if (ent.eventType == Type::SubEvent) step = HasSteps(ent) ? &CurrentSubEvent() : nullptr;
    if (!step || !Runnable(*step)) return;  // a move passed over never started
    if (step->eventType == Type::Walk || step->eventType == Type::Run ||
        step->eventType == Type::RunAndAttack) {
      target->Idle(step);
      target->WalkEnd();
    }
  }

  const GxEvent& CurrentSubEvent() const {
    return ent.subEvent->events[static_cast<std::size_t>(subEventIdx)];
  }

  void StartEvent(const GxEvent& e) {
    delayTime = 0.0f;
    if (!Runnable(e)) return;  // reported at set-up; completes at its first test
    CharactorEventAI& a = *target;
    switch (e.eventType) {
      case Type::Walk:
        return a.Walk(&e);
      case Type::Run:
        return a.Run(&e);
      case Type::Attack:
        return a.Attack(&e);
      case Type::Delay:
        return a.Delay(&e);
      case Type::Aim:
        return a.Aim(&e);
      case Type::RunAndAttack:
        return a.RunAndAttack(&e);
      case Type::MissionFail: {
        auto* mission = a.GetWorld().GetService<ILevelMissionManager>();
        if (mission && mission->IsBegin()) mission->MissionFail(kFailReason);
        return;
      }
      case Type::MissileAttack:
        return a.MissileAttack(&e);
      case Type::Crouch:
        return a.Crouch(&e);
      case Type::Stand:
        return a.Stand(&e);
      case Type::TransformTo:
        return a.TransformTo(&e);
      case Type::StopAttack:
        return a.StopAttack(&e);
      case Type::CrouchHide:
        return a.CrouchHide(&e);
      case Type::WalkAndAttack:
        return a.WalkAndAttack(&e);
      case Type::WaitSignal:
      case Type::SubEvent:
        return;
    }
  }

  // Whether the step is done, with what its end does.
  bool HandleEventUpdate(const GxEvent& e) {
    delayTime += target->GetWorld().GetTime().DeltaTime();
    if (!Runnable(e)) return true;
    CharactorEventAI& a = *target;
    switch (e.eventType) {
      case Type::Walk:
      case Type::Run:
      case Type::RunAndAttack:
      case Type::WalkAndAttack: {
        if (!a.IsGetDestination()) return false;
        a.Idle(&e);
        if (e.eventType == Type::RunAndAttack) a.RunAndAttackEnd(&e);
        if (e.eventType == Type::WalkAndAttack) a.WalkAndAttackEnd(&e);
        return true;
      }
      case Type::Delay:
        return e.delaySeconds <= delayTime;
      case Type::TransformTo:
        return delayTime > kTransformToSeconds;
      case Type::WaitSignal: {
        // The start signal also passes a state entered before: a looping script waits only once.
        const bool heard = !e.waitSignal.empty() && a.signal && *a.signal == e.waitSignal;
        if (!heard && !(e.waitSignal == GxEvent::kBossLevelSignal && execTime >= 2)) return false;
        a.signal.reset();
        return true;
      }
      default:
        return true;
    }
  }

  // On within the nested script while passes remain; else to the next state.
  void MoveNextEvent() {
    if (ent.eventType == Type::SubEvent && HasSteps(ent) && loopTime < ent.subEvent->loopTime) {
      const int last = static_cast<int>(ent.subEvent->events.size()) - 1;
      if (++subEventIdx > last) {
        ++loopTime;
        subEventIdx = loopTime < ent.subEvent->loopTime ? 0 : last;
        if (loopTime >= ent.subEvent->loopTime) return;
      }
      StartEvent(CurrentSubEvent());
      return;
    }
    RequestNext();
  }

  // The next index, or the first after the last when the script loops; at most once a frame.
  void RequestNext() {
    const std::int64_t frame = target->GetWorld().GetTime().FrameCount();
    if (requestedFrame_ == frame) return;
    const std::size_t next = static_cast<std::size_t>(enumValue) + 1;
    const bool loops = target->entityJson && target->entityJson->eventLoop;
    if (next >= machine->states.size() && !loops) return;
    requestedFrame_ = frame;
    machine->ChangeState(next >= machine->states.size() ? EventEnum::_0
                                                        : static_cast<EventEnum>(next));
  }

  std::int64_t requestedFrame_ =
      std::numeric_limits<std::int64_t>::min();  // the frame of the last request
};

class CharactorEventAI::EventMachine : public CrFSMMachine<CharactorEventAI, EventEnum> {
 public:
  EventMachine(CharactorEventAI* actor, const std::vector<GxEvent>& script)
      : CrFSMMachine(actor), events(script) {}

  const std::vector<GxEvent>& events;  // the actor's script

  // One state per step, in order; the first is current.
  void Init() override {
    CrFSMMachine::Init();
    for (std::size_t i = 0; i < events.size(); ++i)
      AddState(std::make_shared<EventState>(target, static_cast<EventEnum>(i), this, events[i]));
    if (!states.empty()) SetCurrent(states.front());
  }
  void ResetState() {
    for (const StatePtr& state : states) static_cast<EventState&>(*state).ResetCounters();
  }
};

// --- set-up ---

CharactorEventAI::CharactorEventAI() = default;
CharactorEventAI::~CharactorEventAI() = default;

void CharactorEventAI::SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity,
                                      const GxEvent& firstEvent) {
  entityJson = std::move(entity);
  if (entityJson && entityJson->type == EntityType::Friend) entityJson->attackDamage = 0;
  isAttack = false;
  isDead = false;
  StopAllRoutines();
  machine.reset();
  events.clear();
  if (!entityJson || entityJson->events.empty()) return;
  events.reserve(entityJson->events.size() + 1);
  events.push_back(firstEvent);
  for (const JsonEvent& step : entityJson->events) events.push_back(step.ToGxEvent());
  ReportBrokenSteps();
  machine = MakeMachine<EventMachine>(this, events);
  // Asked before the loop's first pass, so the first state is entered before it is tested.
  machine->ChangeState(EventEnum::_0);
  StartRoutine(machine->MainLoop());
}

void CharactorEventAI::Signal(std::string_view text) { signal = std::string(text); }

std::string CharactorEventAI::LevelFileName() const {
  LevelLoader* level = LevelLoader::Existing();
  const Database::PMConfig::LevelBean* row = level ? level->LevelBean() : nullptr;
  return row ? LevelReader::PathOf(row->LevelID) : std::string("the level file");
}

void CharactorEventAI::ReportBrokenSteps() const {
  // events[0] is the builder's; the file's step i is events[i + 1].
  for (std::size_t i = 1; i < events.size(); ++i) {
    const GxEvent& step = events[i];
    const auto where = [&] {
      return eng::Log::Join(LevelFileName(), ": ", Owner().Name(), " events[", i - 1, "]");
    };
    if (step.eventType == GxEventType::SubEvent) {
      if (!HasSteps(step))
        eng::Log::Warning(where(), ": a SubEvent step without steps; it is passed over");
      else
        for (std::size_t j = 0; j < step.subEvent->events.size(); ++j)
          if (!Runnable(step.subEvent->events[j]))
            eng::Log::Warning(where(), ".subEvent.events[", j,
                              "]: a move step without a moveTarget; it is passed over");
    } else if (!Runnable(step)) {
      eng::Log::Warning(where(), ": a move step without a moveTarget; it is passed over");
    }
  }
}

// --- questions ---

bool CharactorEventAI::IsMustKill() const {
  return entityJson && entityJson->targetMission == TargetMission::Kill;
}

bool CharactorEventAI::IsFriend() const {
  return entityJson && entityJson->type == EntityType::Friend;
}

EntityType CharactorEventAI::GetType() const {
  return entityJson ? entityJson->type : EntityType::EnemySoldier;
}

void CharactorEventAI::SetRoleWarn() {
  if (roleWarn || !entityJson) return;
  const char* marker = nullptr;
  if (entityJson->targetMission == TargetMission::Kill) marker = "kill_target";
  if (entityJson->targetMission == TargetMission::Uncare) marker = "not_target";
  if (!marker) return;
  eng::SceneObject* made = SceneObjectHelper::Initiate(std::string(kRoleMarkerFolder) + marker);
  if (!made) return;
  roleWarn = eng::Handle<eng::SceneObject>(made);
  if (auto* ui = GetWorld().GetService<IWorldObjectUIManager>())
    ui->Add(Owner(), *made, 0.0f, kRoleMarkerHeight);
}

eng::SceneObject* CharactorEventAI::MakeMarker(const std::string& templatePath, float height) {
  eng::SceneObject* made = SceneObjectHelper::Initiate(templatePath);
  if (!made) return nullptr;
  if (auto* ui = GetWorld().GetService<IWorldObjectUIManager>())
    ui->Add(Owner(), *made, 0.0f, height);
  return made;
}

// --- actions ---

eng::SceneObject* CharactorEventAI::GetAttackTarget() {
  const GlobalReference* refs = GlobalReference::Instance();
  if (!refs) return nullptr;
  if (!entityJson || entityJson->attackTarget == EntityType::Player) return refs->playerLook.Get();
  const EntityType kind = entityJson->attackTarget;
  eng::SceneObject* best = nullptr;
  float bestDistance = 0.0f;
  const LevelLoader* level = LevelLoader::Existing();
  for (eng::SceneObject* candidate :
       level ? level->GetEntities(kind) : std::vector<eng::SceneObject*>{}) {
    if (!candidate || candidate->IsBeingDestroyed() || !candidate->ActiveInHierarchy()) continue;
    if (kind != EntityType::ProtectZone) {
      const Health* health = candidate->GetComponent<Health>();
      if (!health || health->IsDead()) continue;
    }
    const float distance = eng::Vector3::Distance(candidate->Position(), Owner().Position());
    if (!best || distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best ? best : refs->camScene.Get();
}

void CharactorEventAI::Run(const GxEvent* /*event*/) {
  isAttack = false;
  isMoving = true;
}

void CharactorEventAI::Walk(const GxEvent* /*event*/) {
  isAttack = false;
  isMoving = true;
}

void CharactorEventAI::Attack(const GxEvent* /*event*/) {
  isAttack = true;
  WalkEnd();
  RotateToTarget();
}

void CharactorEventAI::StopAttack(const GxEvent* /*event*/) { isAttack = false; }

void CharactorEventAI::RotateToTarget() {
  if (const eng::SceneObject* target = GetAttackTarget()) Owner().LookAt(target->Position());
}

void CharactorEventAI::Dead() {
  if (isDead) return;
  isDead = true;
  isAttack = false;
  eng::World& world = GetWorld();
  if (IsMustKill())
    if (auto* mission = world.GetService<ILevelMissionManager>()) mission->KillOneEnemy();
  if (entityJson)
    if (auto* scores = world.GetService<IScoreManager>()) scores->AddScore(entityJson->score);
  if (roleWarn) roleWarn->SetActive(false);
}

void CharactorEventAI::Reset() {
  if (entityJson) {
    Owner().SetPosition(entityJson->GetRealPosition());
    Owner().SetEulerAngles(entityJson->GetRealRotation());
  }
  if (!machine) return;
  machine->ResetState();
  machine->ChangeState(EventEnum::_0);
}

}  // namespace qJ
