#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "page/AbsPage.h"
#include "framework/singleton/GlobalSingleton.h"

namespace mv::ui {

// The page manager ("_MVUIManager", kept across scene loads): it makes pages on first request,
// keeps them by their full type name (global and local apart), and shows, closes and goes back
// between them. Separate from the screens' keyed UI-state manager; it hosts the loading page.
class MVUIManager : public qJ::GlobalSingleton<MVUIManager> {
 public:
  std::map<std::string, std::shared_ptr<AbsPage>> cacheGlobalPages;
  std::map<std::string, std::shared_ptr<AbsPage>> cacheLocalPages;
  std::shared_ptr<AbsPage> currentPage;  // the last full-screen or dialogue page shown

  // The page of type T from either cache, else a new one (its object made and its parts found),
  // filed by its life; none (logged) when its template does not load.
  template <class T>
  std::shared_ptr<T> GetOrNewPage() {
    const std::string& key = eng::TypeName::Full<T>();
    if (auto page = Cached(key)) return std::static_pointer_cast<T>(page);
    auto page = std::make_shared<T>();
    if (!page->InstantiateUI()) return nullptr;
    File(key, page);
    return page;
  }
  // Switches the UI root on and shows the page: a full-screen page replaces the current page, a
  // dialogue replaces a current dialogue (each becomes current, remembering the page it
  // replaced), an anchor page leaves the current page alone. The top-bar page comes with a page
  // that has one. A non-empty parm leaves its first value on the page.
  template <class T>
  std::shared_ptr<T> Show(const std::vector<std::any>& parm = {}) {
    auto page = GetOrNewPage<T>();
    ShowPage(page, parm);
    return page;
  }
  // The page (made when absent) closed.
  template <class T>
  void Close() {
    if (auto page = GetOrNewPage<T>()) page->Close();
  }
  // Closes the current page and shows the one it replaced (the top bar closed when only the
  // current page had it); nothing without a current page or a page it replaced.
  void Last();
  // Switches the UI root off and closes every local page, then every global one; the current
  // page is left as it was.
  void CloseAll();
  // At a scene switch: the local pages are forgotten (neither closed nor destroyed) and the
  // global ones closed.
  void ClearOnLoading();

 private:
  std::shared_ptr<AbsPage> Cached(const std::string& key) const;
  void File(const std::string& key, std::shared_ptr<AbsPage> page);
  void ShowPage(const std::shared_ptr<AbsPage>& page, const std::vector<std::any>& parm);
};

}  // namespace mv::ui
