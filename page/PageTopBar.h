#pragma once
#include "page/AbsAnchorPage.h"

namespace mv::ui {

// The page system's top bar (global anchor page, template "topbar") with a back button that
// goes back one page while presses are allowed. Pages with a top bar bring it along.
class PageTopBar : public AbsAnchorPage {
 public:
  static constexpr const char* kTemplate = "topbar";
  static constexpr const char* kBackButtonPath =
      "prefightstadium_topbar/prefightstadium_topbar_backpanel/prefightstadium_topbar_backbutton";

  bool canPress = true;  // false: the back button does nothing

  PageTopBar() : AbsAnchorPage(UILife::Global, kTemplate) {}

  // The page manager goes back one page, while presses are allowed.
  void BtnBack();
  // The bar shows nothing that changes.
  void Refresh() {}

 protected:
  // Wires the back button with the normal click sound.
  void Initiate() override;
};

}  // namespace mv::ui
