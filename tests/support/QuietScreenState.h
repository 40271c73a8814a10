#pragma once
#include <string>

#include "ui/AbsBrumbleGameUIState.h"

namespace mv::ui {

// A screen of either kind (Base: AbsPanelState or AbsDialogState) for tests of the screen
// managers and the tutorials: it only opens and closes its panel, and fills nothing in it.
// Doubles derive from it to answer what their test asks.
template <class Base>
class QuietScreenState : public Base {
 public:
  QuietScreenState(std::string key, bool hasTopBar) : Base(std::move(key), hasTopBar) {}

  // Hidden until it is opened.
  void Prepare() override {
    if (eng::SceneObject* root = this->GetPanel())
      AbsBrumbleGameUIState::SetActiveAll(*root, false);
  }

 protected:
  void Reset(qJ::IUIState*, const qJ::UIMessages&) override {}
};

}  // namespace mv::ui
