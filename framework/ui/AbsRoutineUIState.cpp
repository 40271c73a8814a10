/*
 * Runs each UI transition as a routine spread over frames. The public transitions build their
 * routine through the overridable UsurpC, UsurpedC, SuppressC and SuppressedC, which by default
 * all lead to TransitionC, and StartTask hands it to the Handler. TransitionC obtains the hook's
 * own routine, wraps it in a relay and yields that, so the closing steps wait until the hook's
 * routine has ended.
 */
#include "framework/ui/AbsRoutineUIState.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "framework/routine/Handler.h"
#include "framework/routine/RoutineRelay.h"

namespace qJ {
namespace {

// Steps the routine in place while `owner` is held, so its state outlives the transition.
eng::Routine HoldingC([[maybe_unused]] std::shared_ptr<const void> owner, eng::Routine routine) {
  // The coroutine's frame holds the owner parameter, so the shared reference lasts as long as this
  // routine does.
  co_yield std::move(routine);
}

}  // namespace

void AbsRoutineUIState::StartTask(eng::Routine routine) {
  // When no shared_ptr owns the state, lock() gives an empty pointer instead of throwing, and
  // nothing is then kept alive.
  eng::Routine held = HoldingC(weak_from_this().lock(), std::move(routine));
  Handler::Instance().StartRoutineTask(std::move(held));
}

void AbsRoutineUIState::PushIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  // UsurpC takes the messages by value, so they are copied now; the caller's reference need not
  // outlive this call.
  StartTask(UsurpC(state, std::move(onStart), std::move(onFinish), messages));
}

void AbsRoutineUIState::PushOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  StartTask(UsurpedC(state, std::move(onStart), std::move(onFinish), messages));
}

void AbsRoutineUIState::PopIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  StartTask(SuppressC(state, std::move(onStart), std::move(onFinish), messages));
}

void AbsRoutineUIState::PopOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  StartTask(SuppressedC(state, std::move(onStart), std::move(onFinish), messages));
}

eng::Routine AbsRoutineUIState::UsurpC(IUIState* state, UICallback onStart, UICallback onFinish, UIMessages messages) {
  return TransitionC(&AbsRoutineUIState::PushIn, "PushIn", true, state, std::move(onStart), std::move(onFinish),
                     std::move(messages));
}

eng::Routine AbsRoutineUIState::UsurpedC(IUIState* nextState, UICallback onStart, UICallback onFinish,
                                         UIMessages messages) {
  return TransitionC(&AbsRoutineUIState::PushOut, "PushOut", false, nextState, std::move(onStart),
                     std::move(onFinish), std::move(messages));
}

eng::Routine AbsRoutineUIState::SuppressC(IUIState* state, UICallback onStart, UICallback onFinish,
                                          UIMessages messages) {
  // A return also passes linkBack here, unlike in AbsNormalUIState; LinkBackTo still skips it when
  // the state being left links back to this one.
  return TransitionC(&AbsRoutineUIState::PopIn, "PopIn", true, state, std::move(onStart), std::move(onFinish),
                     std::move(messages));
}

eng::Routine AbsRoutineUIState::SuppressedC(IUIState* nextState, UICallback onStart, UICallback onFinish,
                                            UIMessages messages) {
  return TransitionC(&AbsRoutineUIState::PopOut, "PopOut", false, nextState, std::move(onStart),
                     std::move(onFinish), std::move(messages));
}

eng::Routine AbsRoutineUIState::TransitionC(Hook hook, const char* hookName, bool linkBack, IUIState* other,
                                            UICallback onStart, UICallback onFinish, UIMessages messages) {
  if (onStart) onStart();
  if (linkBack) LinkBackTo(other);
  SetIsAvailable(false);
  const std::string name = std::string(hookName) + " of UI state " + key;
  eng::Routine steps;
  // Guards the call that makes the routine. A hook written as a coroutine can also throw later,
  // while being stepped, and the relay handles that. After a throw here, steps stays default-made
  // and the transition still goes on to its end.
  try {
    steps = (this->*hook)(other, messages);
  } catch (const std::exception& e) {
    eng::Log::Error("'", name, "' failed: ", e.what());
  }
  // The relay logs a hook that throws and ends normally, so the state is freed below.
  eng::Routine relay = RoutineRelay(std::move(steps), RelayHooks{.name = name});
  co_yield std::move(relay);
  // Freed before onFinish, so the callback can start a move that involves this state.
  SetIsAvailable(true);
  if (onFinish) onFinish();
}

}  // namespace qJ
