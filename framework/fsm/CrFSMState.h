#pragma once
#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/fsm/FsmKey.h"

namespace qJ {

template <class TTarget, FsmKey TEnum>
class CrFSMMachine;

// The four routines of a state, one per way the machine moves through it.
enum class StateRoutine : std::size_t {
  Enter,     // while it becomes current, or while it interrupts
  Exit,      // while it is left, or at the end of its interruption
  Pause,     // before an interruption runs over it
  Continue,  // after that interruption
};

// A state of a CrFSMMachine. Entering, leaving, being paused and being continued are routines
// that may take many frames; Update is the step of each frame in which it is current and nothing
// is pending. The machine runs the routines by hand, one step per frame, and may cut one short;
// each is made once by its factory and kept until a reset makes a fresh one, so a reset
// routine starts again from its beginning. States are made by their machine (usually in its
// Init) and live as long as it does.
template <class TTarget, FsmKey TEnum>
class CrFSMState {
 public:
  using Machine = CrFSMMachine<TTarget, TEnum>;
  using Messages = std::vector<std::any>;

  // --- fields ---
  Machine* machine = nullptr;             // the machine it belongs to
  TTarget* target = nullptr;              // the machine's owner
  TEnum enumValue{};                      // its key
  std::weak_ptr<CrFSMState> previous;     // the state current when this one was switched in
  std::weak_ptr<CrFSMState> next;         // the state about to take over from this one
  Messages messageParams;                 // given with the last request for this state

  CrFSMState(TTarget* owner, TEnum value, Machine* stateMachine)
      : machine(stateMachine), target(owner), enumValue(value) {}
  virtual ~CrFSMState() = default;
  CrFSMState(const CrFSMState&) = delete;
  CrFSMState& operator=(const CrFSMState&) = delete;

  // --- routines ---
  // The kept routine of that kind; made by its factory when there is none yet.
  const std::shared_ptr<eng::Routine>& Cr(StateRoutine kind) {
    std::shared_ptr<eng::Routine>& slot = routines_[static_cast<std::size_t>(kind)];
    if (!slot) slot = Make(kind);
    return slot;
  }
  const std::shared_ptr<eng::Routine>& EnterCr() { return Cr(StateRoutine::Enter); }
  const std::shared_ptr<eng::Routine>& ExitCr() { return Cr(StateRoutine::Exit); }
  const std::shared_ptr<eng::Routine>& PauseCr() { return Cr(StateRoutine::Pause); }
  const std::shared_ptr<eng::Routine>& ContinueCr() { return Cr(StateRoutine::Continue); }
  // Keeps a fresh routine of that kind, made at once (a factory's side effects happen here). A
  // routine being stepped at that moment is only dropped after its step.
  void ResetCr(StateRoutine kind) { routines_[static_cast<std::size_t>(kind)] = Make(kind); }
  virtual void Reset() {
    for (StateRoutine kind : {StateRoutine::Enter, StateRoutine::Exit, StateRoutine::Pause, StateRoutine::Continue})
      ResetCr(kind);
  }

  // --- requests ---
  virtual void SetMessage(Messages messages) { messageParams = std::move(messages); }
  // The step of each frame while it is current and no change or interruption is pending.
  virtual void Update() = 0;

 protected:
  // --- routine factories: each call makes a new routine ---
  virtual eng::Routine Enter() = 0;
  virtual eng::Routine Exit() = 0;
  virtual eng::Routine Pause() = 0;
  virtual eng::Routine Continue() = 0;

 private:
  std::shared_ptr<eng::Routine> Make(StateRoutine kind) {
    switch (kind) {
      case StateRoutine::Enter: return std::make_shared<eng::Routine>(Enter());
      case StateRoutine::Exit: return std::make_shared<eng::Routine>(Exit());
      case StateRoutine::Pause: return std::make_shared<eng::Routine>(Pause());
      case StateRoutine::Continue: return std::make_shared<eng::Routine>(Continue());
    }
    return std::make_shared<eng::Routine>();
  }

  // Shared so that the machine can hold the one it steps while a request resets it.
  std::array<std::shared_ptr<eng::Routine>, 4> routines_;  // indexed by StateRoutine
};

}  // namespace qJ
