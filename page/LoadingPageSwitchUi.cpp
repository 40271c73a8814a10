/*
 * Drives the loading page and its printed twin through a scene switch. ShowLoadingPage stores the
 * page that UpdateLoadingProgress then feeds; without a page, progress goes straight to the
 * printed one.
 */
#include "page/LoadingPageSwitchUi.h"

#include "engine/core/World.h"
#include "framework/ui/ITopBar.h"
#include "page/MVUIManager.h"
#include "page/PageLoading.h"

namespace mv::ui {

void LoadingPageSwitchUi::SetTopBarCanPress(bool canPress) {
  eng::World* world = eng::World::Current();
  if (auto* bar = world ? world->GetService<qJ::ITopBar>() : nullptr) bar->SetCanPress(canPress);
}

void LoadingPageSwitchUi::ClearPagesOnLoading() {
  if (MVUIManager* pages = MVUIManager::Existing()) pages->ClearOnLoading();
}

void LoadingPageSwitchUi::ShowLoadingPage() {
  printed_.ShowLoadingPage();
  const auto page = MVUIManager::Instance().Show<PageLoading>();
  // Assigned even when null, so a failed load also drops the page of an earlier switch.
  page_ = page;
  if (page) printed_.PrintTip(page->TipText());
}

void LoadingPageSwitchUi::UpdateLoadingProgress(float progress) {
  const auto page = page_.lock();
  if (!page) {
    printed_.UpdateLoadingProgress(progress);
    return;
  }
  page->UpdateProgress(progress);
  printed_.UpdateLoadingProgress(page->Progress());
}

void LoadingPageSwitchUi::CloseAllPages() {
  // Asking for Existing avoids building a manager that would have no pages to close.
  if (MVUIManager* pages = MVUIManager::Existing()) pages->CloseAll();
  printed_.CloseAllPages();
}

}  // namespace mv::ui
