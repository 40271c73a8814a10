/*
 * Maintains the back-link between UI states, accepting null or an AbsUIState.
 */
#include "framework/ui/AbsUIState.h"

#include <stdexcept>

namespace qJ {

void AbsUIState::SetLastState(IUIState* state) {
  auto* link = dynamic_cast<AbsUIState*>(state);
  if (state && !link) throw std::invalid_argument("UI state '" + Key() + "': a last state must be an AbsUIState");
  lastState = link;
}

void AbsUIState::LinkBackTo(IUIState* state) {
  // Entering from no state leaves the existing link untouched.
  if (state && state->LastState() != this) SetLastState(state);
}

}  // namespace qJ
