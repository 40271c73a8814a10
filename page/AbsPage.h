#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "page/IWidget.h"
#include "page/PageType.h"
#include "page/UILife.h"

namespace mv::ui {

// A page of the page system: a plain object that owns one scene object, made from the page's
// template below the page folder and put under the UI root (a global page under its fixed root,
// kept across scene loads; a local dialogue under its pop-up root; any other local page under its
// normal root). The page manager makes pages and keeps them; once made, the page finds its parts
// (Initiate). When the engine destroyed the object, the next use makes it again.
class AbsPage : public std::enable_shared_from_this<AbsPage> {
 public:
  UILife life = UILife::Local;
  PageType pageType = PageType::FullScreen;
  bool hasTopbar = false;                               // showing the page shows the top-bar page too
  std::string templateName;                             // below the page folder
  std::any parm;                                        // the first parameter of the last show that had one
  std::map<std::string, std::shared_ptr<IWidget>> widgets;  // by the widget's full type name

  AbsPage(UILife life, PageType pageType, bool hasTopbar, std::string templateName)
      : life(life), pageType(pageType), hasTopbar(hasTopbar), templateName(std::move(templateName)) {}
  virtual ~AbsPage() = default;

  // --- the page's object ---
  // Makes the object when it is absent and then finds the page's parts; false (logged) when the
  // template does not load.
  bool InstantiateUI();
  // The object, made first when absent; none when the template does not load.
  eng::SceneObject* SceneObject();
  // The object exists and is active itself.
  bool isActive() const;
  // The template's resource path.
  std::string TemplatePath() const;

  // --- the page's history: the page that was current when this one was shown ---
  virtual std::shared_ptr<AbsPage> LastPage() const { return mLastPage.lock(); }
  virtual void SetLastPage(const std::shared_ptr<AbsPage>& page) { mLastPage = page; }

  // --- showing ---
  // Makes the object when absent, activates it with its children and shows every widget.
  virtual void Show();
  // Deactivates the object with its children and closes every widget.
  virtual void Close();
  // The child at the path as a button (the layout's image button removed) that sounds by its
  // kind and calls back; none when there is no such child.
  virtual eng::Component* InitButton(std::string_view path, std::function<void()> callback,
                                     qJ::SceneObjectHelper::BtnType type);

  // --- widgets ---
  // Throws std::invalid_argument when a widget of the same type is registered.
  void RegisterWidget(std::shared_ptr<IWidget> widget);
  template <class T>
  T* GetWidget() const {
    const auto it = widgets.find(eng::TypeName::Full<T>());
    return it == widgets.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

 protected:
  // --- hooks ---
  // Finds the page's parts once its object exists.
  virtual void Initiate() = 0;

  // The T on the child at the path below the page; none (logged, naming the page and the path)
  // when the layout lacks it.
  template <class T>
  eng::Handle<T> FindPart(std::string_view path) {
    eng::SceneObject* object = mSceneObject.Get();
    eng::SceneObject* child = object ? object->FindChild(path) : nullptr;
    T* part = child ? child->GetComponent<T>() : nullptr;
    if (!part) eng::Log::Error(TemplatePath(), ": no ", eng::TypeName::Short<T>(), " at '", path, "'");
    return part;
  }
  // The object at the path below the page; none (logged) when the layout lacks it.
  eng::Handle<eng::SceneObject> FindChild(std::string_view path);
  // Activates or deactivates the object and every object below it.
  static void SetActiveWithChildren(eng::SceneObject& object, bool active);

 private:
  std::weak_ptr<AbsPage> mLastPage;             // weak: a page may be its own last page
  eng::Handle<eng::SceneObject> mSceneObject;   // the page's copy of its template
};

}  // namespace mv::ui
