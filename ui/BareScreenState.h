#pragma once
#include <string>

#include "ui/AbsBrumbleGameUIState.h"

namespace mv::ui {

// A screen of either kind (Base: AbsPanelState or AbsDialogState) that only opens and closes its
// panel: it has no widgets of its own yet. Its manager registers it under the screen's key until
// the screen's own class, which fills the panel, takes its place.
template <class Base>
class BareScreenState : public Base {
 public:
  BareScreenState(std::string key, bool hasTopBar) : Base(std::move(key), hasTopBar) {}

  // Hidden until it is opened.
  void Prepare() override {
    if (eng::SceneObject* root = this->GetPanel())
      AbsBrumbleGameUIState::SetActiveAll(*root, false);
  }

 protected:
  void Reset(qJ::IUIState*, const qJ::UIMessages&) override {}
};

}  // namespace mv::ui
