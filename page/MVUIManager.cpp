/*
 * Keeps pages in two caches by life and tracks one current page; each page remembers its
 * predecessor, which gives Last its way back. The Show template obtains the page first, and
 * ShowPage then settles closing, history, the top bar and activation, in that order.
 */
#include "page/MVUIManager.h"

#include "page/PageTopBar.h"
#include "page/KTUIRoot.h"

namespace mv::ui {

std::shared_ptr<AbsPage> MVUIManager::Cached(const std::string& key) const {
  if (auto it = cacheGlobalPages.find(key); it != cacheGlobalPages.end()) return it->second;
  if (auto it = cacheLocalPages.find(key); it != cacheLocalPages.end()) return it->second;
  return nullptr;
}

void MVUIManager::File(const std::string& key, std::shared_ptr<AbsPage> page) {
  auto& cache = page->life == UILife::Local ? cacheLocalPages : cacheGlobalPages;
  cache[key] = std::move(page);
}

void MVUIManager::ShowPage(const std::shared_ptr<AbsPage>& page, const std::vector<std::any>& parm) {
  KTUIRoot::SetActive(true);
  if (!page) return;
  // A dialogue over a full-screen page leaves that page open; a second dialogue closes the first,
  // and a full-screen page closes whichever is current.
  const bool replaces = page->pageType == PageType::FullScreen ||
                        (page->pageType == PageType::Dialogue && currentPage && currentPage->pageType == PageType::Dialogue);
  if (page->pageType != PageType::Anchor) {
    if (replaces && currentPage) currentPage->Close();
    page->SetLastPage(currentPage);
    currentPage = page;
  }
  if (page->hasTopbar) Show<PageTopBar>();
  page->Show();
  // Set after Show, so during page->Show() the page still holds the parm of an earlier call.
  if (!parm.empty()) page->parm = parm.front();
}

void MVUIManager::Last() {
  if (!currentPage) return;
  const std::shared_ptr<AbsPage> last = currentPage->LastPage();
  if (!last) return;
  currentPage->Close();
  if (currentPage->hasTopbar && !last->hasTopbar) Close<PageTopBar>();
  // The earlier page keeps its own last page, so repeated calls can step further back.
  currentPage = last;
  last->Show();
}

void MVUIManager::CloseAll() {
  KTUIRoot::SetActive(false);
  for (auto& [key, page] : cacheLocalPages) page->Close();
  for (auto& [key, page] : cacheGlobalPages) page->Close();
}

void MVUIManager::ClearOnLoading() {
  // currentPage holds a shared pointer too, so a local page that is current outlives the clearing.
  cacheLocalPages.clear();
  for (auto& [key, page] : cacheGlobalPages) page->Close();
}

}  // namespace mv::ui
