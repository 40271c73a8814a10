/*
 * Shows and closes a window by switching its whole object tree; the owner's own active flag is the
 * only record of being shown.
 */
#include "ui/MvWindow.h"

#include "engine/core/SceneObject.h"
#include "ui/AbsBrumbleGameUIState.h"

namespace mv::ui {

void MvWindow::OnCreate() { panel = Owner().GetComponent<eng::UIPanel>(); }

void MvWindow::Show() {
  if (IsShow()) return;
  SetAlpha(1.0f);
  AbsBrumbleGameUIState::SetActiveAll(Owner(), true);
}

void MvWindow::Close() { AbsBrumbleGameUIState::SetActiveAll(Owner(), false); }

bool MvWindow::IsShow() const { return Owner().ActiveSelf(); }

}  // namespace mv::ui
