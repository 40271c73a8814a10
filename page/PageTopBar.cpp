/*
 * Connects the top bar's back button to the page manager's Last, with canPress checked at each
 * press.
 */
#include "page/PageTopBar.h"

#include "page/MVUIManager.h"

namespace mv::ui {

void PageTopBar::Initiate() {
  const eng::Handle<eng::SceneObject> back = FindChild(kBackButtonPath);
  if (!back) return;
  // A weak pointer keeps the button script from owning the page; a press after the page is gone
  // does nothing.
  const std::weak_ptr<AbsPage> self = weak_from_this();
  qJ::SceneObjectHelper::AddButtonScript(*back, [self] {
    if (auto page = std::static_pointer_cast<PageTopBar>(self.lock())) page->BtnBack();
  }, qJ::SceneObjectHelper::BtnType::Normal);
}

void PageTopBar::BtnBack() {
  if (!canPress) return;
  if (MVUIManager* pages = MVUIManager::Existing()) pages->Last();
}

}  // namespace mv::ui
