/*
 * Gives dialogs their entry, exit and opening pop. Entry and exit pass true to the base's shared
 * steps, so the root is shown and hidden whatever screen is on the other side. The pop starts from
 * OnShow, which runs after Reset has filled the widgets.
 */
#include "ui/AbsDialogState.h"

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "ui/TweenHelper.h"

namespace mv::ui {

// During construction GoName resolves to this class's version, so the root is looked up by key
// even if a subclass overrides the name.
AbsDialogState::AbsDialogState(std::string key, bool hasTopBar)
    : AbsBrumbleGameUIState(std::move(key), hasTopBar) {
  eng::SceneObject* root = GetPanel();
  if (root) panel = root->GetComponent<eng::UIPanel>();
  // Covers both a missing root and a root without the widget; the dialog is still constructed.
  if (!panel)
    eng::Log::Error("dialog '", this->key, "': no panel object with a UIPanel in the scene");
}

eng::Routine AbsDialogState::PushIn(qJ::IUIState* previous, const qJ::UIMessages& messages) {
  return EnterC(previous, messages, true);
}

eng::Routine AbsDialogState::PushOut(qJ::IUIState*, const qJ::UIMessages&) { return LeaveC(true); }

void AbsDialogState::OnShow(const qJ::UIMessages& messages) {
  AbsBrumbleGameUIState::OnShow(messages);
  // Without the widget the dialog opens with no pop.
  if (!panel) return;
  TweenHelper::AddPopTween(
      panel->Owner(), {kPopFromScale, kPopFromScale, 1.0f}, kPopSeconds,
      TweenHelper::KitCurve(Database::GlobalConfig::Instance().windownOpenAnimationCurve));
}

void AbsDialogState::InitCloseButton(const std::string& path, std::function<void()> callback,
                                     BtnType kind) {
  // Null when the path doesn't exist or the component made is of another type; the colours are
  // then left alone.
  auto* close = dynamic_cast<eng::UIButton*>(InitButton(path, std::move(callback), kind));
  if (!close) return;
  const eng::Color normal = close->DefaultColor();
  close->hover = normal;
  close->pressed = normal;
  close->disabledColor = normal;
}

}  // namespace mv::ui
