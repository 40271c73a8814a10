#pragma once
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/fsm/CrFSMState.h"
#include "framework/fsm/FsmKey.h"

namespace qJ {

// A state machine keyed by an enumeration whose states enter, leave, pause and continue through
// routines. Requests never act at once: ChangeState and InterruptState queue their target, and
// the machine's main loop, which the owner starts on its own routine host right after making
// the machine, works the queues once a frame: first a pending interruption (pause the state in
// charge, run the interrupting state's enter and exit, continue the paused state), then a
// pending change (exit the current state, switch, enter the new one), then the current state's
// Update. A routine runs only while its phase still holds, checked after each of its steps: an
// interruption asked for during a change cuts the change's routine after its next step, and a
// clear cuts whatever runs. Each routine is reset after it has run or been cut, so it is never
// resumed half-way.
//
// When a clear and a new change arrive while the current state is exiting, the exit restarts
// and runs to its end, the machine spends one pass with no current state, and then enters the
// new state; the state left stays the last state through that pass, so the new state's
// previous and the machine's Last are never none after a switch away from a state.
template <class TTarget, FsmKey TEnum>
class CrFSMMachine {
 public:
  using State = CrFSMState<TTarget, TEnum>;
  using StatePtr = std::shared_ptr<State>;
  using Messages = typename State::Messages;

  // --- fields ---
  bool running = true;           // the main loop ends at its next pass once false
  TTarget* target = nullptr;     // the owner; none for a machine made without one
  std::vector<StatePtr> states;  // every state, in the order added

 protected:
  StatePtr currentState;                        // the state in charge
  StatePtr lastState;                           // the state current before the last switch from one
  std::deque<StatePtr> waitForChangeStates;     // change requests, first in first out
  StatePtr changingState;                       // the target of the change under way
  std::deque<StatePtr> waitForInterruptStates;  // interruption requests, first in first out
  StatePtr interruptingState;                   // the interruption under way

 public:
  CrFSMMachine() = default;
  explicit CrFSMMachine(TTarget* owner) : target(owner) {}
  virtual ~CrFSMMachine() = default;
  CrFSMMachine(const CrFSMMachine&) = delete;
  CrFSMMachine& operator=(const CrFSMMachine&) = delete;

  // Empties the state list. Subclasses call it first and then add their states (and may ask
  // for a first change); MakeMachine runs it, since a constructor cannot reach an override.
  virtual void Init() { states.clear(); }

  // --- states ---
  State* Current() const { return currentState.get(); }
  void SetCurrent(StatePtr state) { currentState = std::move(state); }
  State* Last() const { return lastState.get(); }
  void SetLast(StatePtr state) { lastState = std::move(state); }
  // The key of the current (last) state; the enumeration's zero value when there is none.
  TEnum CurrentEnum() const { return currentState ? currentState->enumValue : TEnum{}; }
  TEnum LastEnum() const { return lastState ? lastState->enumValue : TEnum{}; }

  // Adds the state unless the list already holds that very object.
  virtual void AddState(StatePtr state) {
    if (!state || std::find(states.begin(), states.end(), state) != states.end()) return;
    states.push_back(std::move(state));
  }
  void AddState(const std::vector<StatePtr>& list) {
    for (const StatePtr& state : list) AddState(state);
  }
  virtual void RemoveState(const State* state) {
    std::erase_if(states, [state](const StatePtr& s) { return s.get() == state; });
  }
  void RemoveState(TEnum value) { RemoveState(FindState(value)); }
  // The first state in list order with that key, or none.
  State* FindState(TEnum value) const { return Find(value).get(); }

  // --- requests (an unknown key queues nothing) ---
  // Queues the change, hands the state the messages and resets its enter; whether or not the
  // key is known, resets the current state's exit, so an exit under way starts again.
  virtual void ChangeState(TEnum value, Messages messages = {}) {
    if (StatePtr state = Find(value)) {
      waitForChangeStates.push_back(state);
      state->SetMessage(std::move(messages));
      state->ResetCr(StateRoutine::Enter);
    }
    if (currentState) currentState->ResetCr(StateRoutine::Exit);
  }
  // Queues each change in order and resets each enter; messages and the current exit are left.
  virtual void ChangeState(const std::vector<TEnum>& values) {
    for (TEnum value : values) {
      StatePtr state = Find(value);
      if (!state) continue;
      waitForChangeStates.push_back(state);
      state->ResetCr(StateRoutine::Enter);
    }
  }
  // So that a braced list of one key, ChangeState({k}), is the list form too.
  void ChangeState(std::initializer_list<TEnum> values) { ChangeState(std::vector<TEnum>(values)); }
  // Queues the interruption, hands the state the messages and resets its enter and exit; while a
  // change is under way, also resets the pause and continue of its target.
  virtual void InterruptState(TEnum value, Messages messages = {}) {
    if (StatePtr state = Find(value)) {
      waitForInterruptStates.push_back(state);
      state->SetMessage(std::move(messages));
      state->ResetCr(StateRoutine::Enter);
      state->ResetCr(StateRoutine::Exit);
    }
    if (changingState) {
      changingState->ResetCr(StateRoutine::Pause);
      changingState->ResetCr(StateRoutine::Continue);
    }
  }
  // Drops every queued and under-way change and interruption. A routine running now is not
  // stopped here: the main loop cuts it after its next step unless a new request keeps its
  // phase alive.
  void ClearChangingAndInterrution() {
    waitForChangeStates.clear();
    waitForInterruptStates.clear();
    changingState.reset();
    interruptingState.reset();
  }

  // --- what the next pass does ---
  virtual bool CanInterrupt() const { return !waitForInterruptStates.empty() || interruptingState; }
  virtual bool CanChange() const {
    return (!waitForChangeStates.empty() || changingState) && !CanInterrupt();
  }
  virtual bool CanUpdate() const { return currentState && !CanChange() && !CanInterrupt(); }

  // A new main loop, one pass a frame from its first step on. It refers to this machine: run it
  // on the component that owns the machine, so that the two end together; a loop that outlives
  // its machine ends at its next step.
  virtual eng::Routine MainLoop() { return MainLoopC(life_); }

 private:
  // Which state a routine is run for; read again before each of its steps.
  enum class Slot { Current, Changing, Interrupting };
  // The phase a routine belongs to: it runs only while that phase still holds.
  enum class Phase { Interrupt, Change };

  StatePtr Find(TEnum value) const {
    for (const StatePtr& state : states)
      if (state->enumValue == value) return state;
    return nullptr;
  }
  StatePtr InSlot(Slot slot) const {
    switch (slot) {
      case Slot::Current: return currentState;
      case Slot::Changing: return changingState;
      case Slot::Interrupting: return interruptingState;
    }
    return nullptr;
  }
  bool Holds(Phase phase) const { return phase == Phase::Interrupt ? CanInterrupt() : CanChange(); }
  static StatePtr TakeFirst(std::deque<StatePtr>& queue) {
    if (queue.empty()) return nullptr;
    StatePtr first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
  // The state left stays the last one even when the switch goes to no state.
  void Switch() {
    if (currentState) lastState = currentState;
    if (changingState) changingState->previous = lastState;
    currentState = changingState;
  }
  // Steps the slot's routine of that kind, fetched anew before each step (a reset restarts it),
  // while the slot holds a state and the phase holds after the step; the routine's waits go up
  // to the host unchanged. Afterwards the routine of the state then in the slot is reset.
  eng::Routine RunWhile(Slot slot, StateRoutine kind, Phase phase);
  // The loop's body; it tests `life` before touching the machine, from its first step on.
  eng::Routine MainLoopC(std::weak_ptr<const bool> life);

  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);  // routines test it after resuming
};

// Makes a machine of kind M and runs its Init, so its states are in place before the first
// request.
template <class M, class... Args>
std::unique_ptr<M> MakeMachine(Args&&... args) {
  auto machine = std::make_unique<M>(std::forward<Args>(args)...);
  machine->Init();
  return machine;
}

template <class TTarget, FsmKey TEnum>
eng::Routine CrFSMMachine<TTarget, TEnum>::MainLoopC(std::weak_ptr<const bool> life) {
  while (!life.expired() && running) {
    if (CanInterrupt()) {
      if (!interruptingState) interruptingState = TakeFirst(waitForInterruptStates);
      // A pending change's target is the state in charge, ahead of the current one.
      const Slot paused = changingState ? Slot::Changing : Slot::Current;
      if (const StatePtr state = InSlot(paused)) state->next = interruptingState;
      // Routines are made outside the yield: g++ 12 destroys coroutine-call temporaries of a
      // yield twice.
      eng::Routine pause = RunWhile(paused, StateRoutine::Pause, Phase::Interrupt);
      co_yield std::move(pause);
      if (life.expired()) co_return;
      eng::Routine enter = RunWhile(Slot::Interrupting, StateRoutine::Enter, Phase::Interrupt);
      co_yield std::move(enter);
      if (life.expired()) co_return;
      eng::Routine exit = RunWhile(Slot::Interrupting, StateRoutine::Exit, Phase::Interrupt);
      co_yield std::move(exit);
      if (life.expired()) co_return;
      const Slot continued = changingState ? Slot::Changing : Slot::Current;
      eng::Routine resume = RunWhile(continued, StateRoutine::Continue, Phase::Interrupt);
      co_yield std::move(resume);
      if (life.expired()) co_return;
      interruptingState.reset();
    }
    if (CanChange()) {
      if (!changingState) changingState = TakeFirst(waitForChangeStates);
      if (currentState) {
        currentState->next = changingState;
        eng::Routine exit = RunWhile(Slot::Current, StateRoutine::Exit, Phase::Change);
        co_yield std::move(exit);
        if (life.expired()) co_return;
      }
      // An interruption or a clear during the exit postpones the switch; a change still pending
      // starts again with a fresh exit in a later pass.
      if (CanChange()) {
        Switch();
        eng::Routine enter = RunWhile(Slot::Current, StateRoutine::Enter, Phase::Change);
        co_yield std::move(enter);
        if (life.expired()) co_return;
        changingState.reset();
      }
    }
    if (CanUpdate()) currentState->Update();
    co_yield nullptr;
    if (life.expired()) co_return;
  }
}

template <class TTarget, FsmKey TEnum>
eng::Routine CrFSMMachine<TTarget, TEnum>::RunWhile(Slot slot, StateRoutine kind, Phase phase) {
  const std::weak_ptr<const bool> life = life_;
  while (const StatePtr state = InSlot(slot)) {
    eng::YieldValue value;
    {
      // Held through the step: a request made inside it may reset the state's routine.
      const std::shared_ptr<eng::Routine> routine = state->Cr(kind);
      if (!routine->MoveNext() || !Holds(phase)) break;
      value = routine->Current();
    }
    co_yield value;
    if (life.expired()) co_return;
  }
  if (const StatePtr state = InSlot(slot)) state->ResetCr(kind);
}

}  // namespace qJ
