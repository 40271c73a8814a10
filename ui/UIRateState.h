#pragma once
#include <string>

#include "ui/AbsDialogState.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

// The rate dialog of the play scene ("ratepanel"), which the first win's result brings up: Rate
// asks the host to open the game's store page and leaves the dialog open; Close goes back to
// the screen below.
class UIRateState : public AbsDialogState {
 public:
  static constexpr const char* kCloseButton = "rate_closepanel/rate_closebutton";
  static constexpr const char* kRateButton = "rate_rate";

  UIRateState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  // What the dialog binds on its page.
  static eng::PageContract Contract();
  // The store page's package id, set by the build.
  static const char* PackageId();

  // Hidden until it is opened; binds the two buttons.
  void Prepare() override;

  void BtnRate();
  void BtnClose();

 protected:
  void Reset(qJ::IUIState*, const qJ::UIMessages&) override {}
};

}  // namespace mv::ui
