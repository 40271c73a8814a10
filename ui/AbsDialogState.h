#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UIPanel.h"
#include "ui/AbsBrumbleGameUIState.h"

namespace mv::ui {

// A pop-up over the current full-screen screen: it never touches the top bar (its flag has no
// effect) and opens with a short scale pop on real time, so it also pops while the game is
// paused. Its root object must be in the scene when the manager builds its table.
class AbsDialogState : public AbsBrumbleGameUIState {
 public:
  static constexpr float kPopFromScale = 0.3f;
  static constexpr float kPopSeconds = 0.15f;

  eng::Handle<eng::UIPanel> panel;  // the panel widget on the root object, found when made

  AbsDialogState(std::string key, bool hasTopBar);

  bool IsDialog() const override { return true; }

 protected:
  std::string GoName() const override { return key; }
  eng::Routine PushIn(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  eng::Routine PushOut(qJ::IUIState* next, const qJ::UIMessages& messages) override;
  // The base's rule (nothing for a dialog), then the pop.
  void OnShow(const qJ::UIMessages& messages) override;
  // The dialog's close button: the back click sound (or the kind given), and its colour stays
  // whatever the pointer does.
  void InitCloseButton(const std::string& path, std::function<void()> callback,
                       BtnType kind = BtnType::Back);
};

}  // namespace mv::ui
