#pragma once
#include "ui/AbsBrumbleGameUIState.h"

namespace mv::ui {

// A full-screen screen. It hides its panel when it is left for another full-screen screen, but
// stays visible under a dialog; coming back from a dialog it is not shown again (it still is),
// though Reset, OnShow and the tutorial check run again.
class AbsPanelState : public AbsBrumbleGameUIState {
 public:
  AbsPanelState(std::string key, bool hasTopBar)
      : AbsBrumbleGameUIState(std::move(key), hasTopBar) {}

  // Activates the root object and everything below it.
  virtual void ShowAll();

 protected:
  std::string GoName() const override { return key; }
  eng::Routine PushIn(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  eng::Routine PushOut(qJ::IUIState* next, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
