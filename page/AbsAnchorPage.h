#pragma once
#include "page/AbsPage.h"

namespace mv::ui {

// A page pinned beside the others (the top bar): showing it leaves the current page alone.
class AbsAnchorPage : public AbsPage {
 public:
  AbsAnchorPage(UILife life, std::string templateName)
      : AbsPage(life, PageType::Anchor, false, std::move(templateName)) {}
};

}  // namespace mv::ui
