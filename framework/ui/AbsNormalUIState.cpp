/*
 * Runs each UI transition to its end inside the manager's call: the four public overloads pass
 * their matching hook to Run, which does the shared steps around it.
 */
#include "framework/ui/AbsNormalUIState.h"

#include <exception>

#include "engine/core/Log.h"

namespace qJ {

void AbsNormalUIState::PushIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  // The type of Run's first parameter picks the protected two-argument hook here, not this public
  // overload of the same name.
  Run(&AbsNormalUIState::PushIn, "PushIn", true, state, onStart, onFinish, messages);
}

void AbsNormalUIState::PushOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  Run(&AbsNormalUIState::PushOut, "PushOut", false, state, onStart, onFinish, messages);
}

void AbsNormalUIState::PopIn(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  // No back-link is set on a return, so the state keeps the one it already had.
  Run(&AbsNormalUIState::PopIn, "PopIn", false, state, onStart, onFinish, messages);
}

void AbsNormalUIState::PopOut(IUIState* state, UICallback onStart, UICallback onFinish, const UIMessages& messages) {
  Run(&AbsNormalUIState::PopOut, "PopOut", false, state, onStart, onFinish, messages);
}

void AbsNormalUIState::Run(Hook hook, const char* hookName, bool linkBack, IUIState* other, const UICallback& onStart,
                           const UICallback& onFinish, const UIMessages& messages) {
  if (onStart) onStart();
  SetIsAvailable(false);
  if (linkBack) LinkBackTo(other);
  try {
    (this->*hook)(other, messages);
  } catch (const std::exception& e) {
    eng::Log::Error("'", hookName, " of UI state ", Key(), "' failed: ", e.what());
  }
  // Freed before onFinish, so a callback that starts another move finds this state available.
  SetIsAvailable(true);
  if (onFinish) onFinish();
}

}  // namespace qJ
