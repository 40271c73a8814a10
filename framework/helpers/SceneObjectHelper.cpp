/*
 * Copies templates into the current world, walks subtrees and sets up clickable objects. Every
 * timed copy passes through one helper that attaches its lifetime, and the recursive operations
 * share one walk over active children. Buttons are built in layers: the caller's callback is
 * wrapped with its sound, and the wrapped handler goes to the widget kit. Most calls that create
 * objects need a current world.
 */
#include "framework/helpers/SceneObjectHelper.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "framework/cache/TempContainer.h"
#include "framework/cache/TemplateManager.h"
#include "framework/helpers/WidgetButtonKit.h"
#include "framework/helpers/ISoundPlayer.h"

namespace qJ {
namespace {

eng::World& CurrentWorld() { return *eng::World::Current(); }

eng::SceneObject& WithLifetime(eng::SceneObject& copy, float duration) {
  copy.AddComponent<AutoDestroyInTime>().duration = duration;
  return copy;
}

// Visits a child before its own children. An inactive child is skipped together with everything
// below it, even children that are themselves switched on.
void VisitActiveSubtree(eng::SceneObject& parent, const std::function<void(eng::SceneObject&)>& visit) {
  for (eng::SceneObject* child : parent.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    visit(*child);
    VisitActiveSubtree(*child, visit);
  }
}

}  // namespace

eng::SceneObject& SceneObjectHelper::Initiate(const eng::SceneObject& original, float duration) {
  return WithLifetime(CurrentWorld().Instantiate(original), duration);
}

eng::SceneObject& SceneObjectHelper::Initiate(const eng::SceneObject& original, const eng::Vector3& position,
                                              const eng::Quaternion& rotation, float duration) {
  return WithLifetime(CurrentWorld().Instantiate(original, position, rotation), duration);
}

eng::SceneObject& SceneObjectHelper::Initiate(const eng::SceneObject& original, const eng::Vector3& position,
                                              const eng::Quaternion& rotation) {
  return CurrentWorld().Instantiate(original, position, rotation);
}

eng::SceneObject* SceneObjectHelper::Initiate(const std::string& name) {
  auto tpl = TemplateManager::Instance().Get(name);
  if (!tpl) {
    eng::Log::Error("Initiate: no object template at '", name, "'");
    return nullptr;
  }
  // The local tpl keeps hold of the template while its root is being copied.
  return &CurrentWorld().Instantiate(tpl->Root());
}

eng::SceneObject* SceneObjectHelper::Initiate(const std::string& name, float duration) {
  eng::SceneObject* copy = Initiate(name);
  // A missing template was already logged by the overload above, so the null is just passed on.
  return copy ? &WithLifetime(*copy, duration) : nullptr;
}

std::vector<eng::SceneObject*> SceneObjectHelper::getAllChildren(eng::SceneObject& parent) {
  std::vector<eng::SceneObject*> out;
  VisitActiveSubtree(parent, [&](eng::SceneObject& o) { out.push_back(&o); });
  return out;
}

// Gathers the whole active subtree first, then returns the first match in depth-first order, so a
// duplicate name further along is never reached. The parent itself is not tested.
eng::SceneObject* SceneObjectHelper::FindFromAllChildren(eng::SceneObject& parent, std::string_view name) {
  for (eng::SceneObject* child : getAllChildren(parent))
    if (child->Name() == name) return child;
  return nullptr;
}

void SceneObjectHelper::AddChild(eng::SceneObject& parent, eng::SceneObject& child) {
  // The parent comes first because the scale, position and angles that follow are local, and so
  // are measured against the new parent.
  child.SetParent(&parent, false);
  child.SetLocalScale(eng::Vector3::One());
  child.SetLocalPosition(eng::Vector3::Zero());
  child.SetLocalEulerAngles(eng::Vector3::Zero());
}

void SceneObjectHelper::SetLayer(eng::SceneObject& object, int layer, bool isRecursive) {
  object.SetLayer(layer);
  // The object itself has changed even if inactive, but inactive descendants keep their old layer.
  // Under an inactive object nothing else changes, since no child is active in the hierarchy.
  if (isRecursive) VisitActiveSubtree(object, [layer](eng::SceneObject& o) { o.SetLayer(layer); });
}

void SceneObjectHelper::SetTag(eng::SceneObject& object, const std::string& tag, bool isRecursive) {
  object.SetTag(tag);
  if (isRecursive) VisitActiveSubtree(object, [&tag](eng::SceneObject& o) { o.SetTag(tag); });
}

eng::SceneObject& SceneObjectHelper::CreateTempEmptyObject(std::string name) {
  return CurrentWorld().CreateObject(std::move(name), &TempContainer::Instance().Owner());
}

std::string_view SceneObjectHelper::GetSoundURI(BtnType type) {
  static constexpr std::array<std::string_view, 6> kClips{"fx_btn_normal",  "fx_btn_back", "fx_switch_page",
                                                          "fx_switch_item", "fx_btn_play", "fx_locked"};
  const int index = static_cast<int>(type);
  // Back (1) gives "fx_btn_back" and Locked (5) gives "fx_locked". Anything outside 1 to 5 falls
  // back to the normal clip, including None (6), so callers wanting silence must test for None
  // themselves.
  return index >= 1 && index <= 5 ? kClips[static_cast<std::size_t>(index)] : kClips[0];
}

std::function<void()> SceneObjectHelper::ClickHandler(std::function<void()> callback, BtnType type) {
  // The world and the sound service are looked up at each click, not when the button is made, so a
  // service installed later is still heard. A missing one only skips the sound; the callback runs
  // regardless.
  return [callback = std::move(callback), type] {
    if (type != BtnType::None)
      if (eng::World* world = eng::World::Current())
        if (auto* sound = world->GetService<ISoundPlayer>()) sound->PlayOneShot(GetSoundURI(type));
    if (callback) callback();
  };
}

eng::Component* SceneObjectHelper::AddButtonScript(eng::SceneObject& object, std::function<void()> callback,
                                                   BtnType type) {
  return WidgetButtonKit::SetUpButton(object, ClickHandler(std::move(callback), type));
}

eng::Component* SceneObjectHelper::AddButtonScriptInChild(eng::SceneObject& object, std::string_view path,
                                                          std::function<void()> callback) {
  // Checked here because AddButtonScript takes a reference and so needs an existing child.
  eng::SceneObject* child = object.FindChild(path);
  if (!child) {
    eng::Log::Error("button: '", object.Name(), "' has no child '", path, "'");
    return nullptr;
  }
  return AddButtonScript(*child, std::move(callback), BtnType::Normal);
}

}  // namespace qJ
