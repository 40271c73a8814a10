#pragma once
#include "page/AbsPage.h"

namespace mv::ui {

// A page that replaces the current page, with or without the top bar.
class AbsFullScreenPage : public AbsPage {
 public:
  AbsFullScreenPage(UILife life, bool hasTopbar, std::string templateName)
      : AbsPage(life, PageType::FullScreen, hasTopbar, std::move(templateName)) {}
};

}  // namespace mv::ui
