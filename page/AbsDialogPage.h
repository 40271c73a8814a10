#pragma once
#include "page/AbsPage.h"

namespace mv::ui {

// A pop-up page: it replaces a current dialogue and stays over any other page; no top bar.
class AbsDialogPage : public AbsPage {
 public:
  AbsDialogPage(UILife life, std::string templateName)
      : AbsPage(life, PageType::Dialogue, false, std::move(templateName)) {}
};

}  // namespace mv::ui
