/*
 * Ties a page to its scene object. InstantiateUI makes the object and later calls find it through
 * the handle; Show, SceneObject and InitButton go through it and so may create the object. Close,
 * isActive and the part lookups only read the handle, so they do not make one. Registered widgets
 * follow the page through Show and Close.
 */
#include "page/AbsPage.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/ui/UIImageButton.h"
#include "framework/helpers/SceneObjectExtensions.h"
#include "page/UIConfig.h"
#include "page/KTUIRoot.h"

namespace mv::ui {

std::string AbsPage::TemplatePath() const { return UIConfig::GetTemplatePath(templateName); }

bool AbsPage::InstantiateUI() {
  if (mSceneObject) return true;
  eng::SceneObject* object = qJ::SceneObjectHelper::Initiate(TemplatePath());
  // Nothing has been stored yet, so a failed load is tried again on the next use.
  if (!object) return false;
  SetActiveWithChildren(*object, true);
  KTUIRoot& root = KTUIRoot::Instance();
  // Global life is tested first: a global dialogue goes under the fixed root, not the pop-up root.
  eng::SceneObject* parent = life == UILife::Global      ? root.fixedRoot.Get()
                             : pageType == PageType::Dialogue ? root.popupRoot.Get()
                                                          : root.normalRoot.Get();
  object->SetParent(parent, false);
  if (life == UILife::Global) object->GetWorld().KeepAcrossLoads(*object);
  // Stored before Initiate, because the part lookups read this handle and InitButton would
  // otherwise enter InstantiateUI again and make a second copy.
  mSceneObject = object;
  Initiate();
  return true;
}

eng::SceneObject* AbsPage::SceneObject() {
  InstantiateUI();
  return mSceneObject.Get();
}

bool AbsPage::isActive() const {
  const eng::SceneObject* object = mSceneObject.Get();
  return object && object->ActiveSelf();
}

void AbsPage::Show() {
  if (eng::SceneObject* object = SceneObject()) SetActiveWithChildren(*object, true);
  for (auto& [name, widget] : widgets) widget->Show();
}

void AbsPage::Close() {
  if (eng::SceneObject* object = mSceneObject.Get()) SetActiveWithChildren(*object, false);
  // Widgets are closed even when the object is gone.
  for (auto& [name, widget] : widgets) widget->Close();
}

eng::Component* AbsPage::InitButton(std::string_view path, std::function<void()> callback,
                                    qJ::SceneObjectHelper::BtnType type) {
  eng::SceneObject* object = SceneObject();
  eng::SceneObject* child = object ? object->FindChild(path) : nullptr;
  if (!child) return nullptr;
  qJ::SceneObjectExtensions::RemoveComponent<eng::UIImageButton>(*child);
  return qJ::SceneObjectHelper::AddButtonScript(*child, std::move(callback), type);
}

void AbsPage::RegisterWidget(std::shared_ptr<IWidget> widget) {
  if (!widget) return;
  // typeid on a dereferenced object gives its dynamic type, so the key is the concrete class;
  // asking GetWidget for its base class does not find it.
  const IWidget& kind = *widget;
  const std::string& name = eng::TypeName::Full(typeid(kind));
  if (widgets.count(name)) throw std::invalid_argument(TemplatePath() + ": a widget " + name + " is already registered");
  widgets.emplace(name, std::move(widget));
}

eng::Handle<eng::SceneObject> AbsPage::FindChild(std::string_view path) {
  eng::SceneObject* object = mSceneObject.Get();
  eng::SceneObject* child = object ? object->FindChild(path) : nullptr;
  if (!child) eng::Log::Error(TemplatePath(), ": no object at '", path, "'");
  return child;
}

void AbsPage::SetActiveWithChildren(eng::SceneObject& object, bool active) {
  object.ForEachDescendant([active](eng::SceneObject& o) { o.SetActive(active); });
}

}  // namespace mv::ui
