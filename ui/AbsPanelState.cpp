/*
 * Shows the panel on entry and hides it on leaving, skipping either step when the other screen is
 * a dialog.
 */
#include "ui/AbsPanelState.h"

namespace mv::ui {

void AbsPanelState::ShowAll() {
  if (eng::SceneObject* root = GetPanel()) SetActiveAll(*root, true);
}

eng::Routine AbsPanelState::PushIn(qJ::IUIState* previous, const qJ::UIMessages& messages) {
  if (!IsDialog(previous)) ShowAll();
  // False because ShowAll, which subclasses can override, does the showing.
  return EnterC(previous, messages, false);
}

eng::Routine AbsPanelState::PushOut(qJ::IUIState* next, const qJ::UIMessages&) {
  return LeaveC(!IsDialog(next));
}

}  // namespace mv::ui
