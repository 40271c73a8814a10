/*
 * Hands out instances of one template, preferring parked objects over new ones. Both Obtain
 * overloads ask TakeParked first and fall back to Make; either way SupportPool writes the path,
 * the duration and a zeroed timer into the object's MvPoolSupport. That component counts the time
 * out and has the object brought back through Free, which moves it away and queues it for a later
 * Obtain.
 */
#include "framework/cache/MvPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIAnchor.h"
#include "framework/cache/MvPoolSupport.h"
#include "framework/cache/TemplateManager.h"

namespace qJ {

MvPool::MvPool(std::string path) : templatePath(std::move(path)), templateManager(&TemplateManager::Instance()) {}

eng::SceneObject* MvPool::TakeParked() {
  while (!freeObjects.empty()) {
    eng::Handle<eng::SceneObject> parked = freeObjects.front();
    // Popped before the handle is tested, so entries of destroyed objects leave the queue too.
    freeObjects.pop_front();
    if (parked) return parked.Get();  // objects destroyed by others are skipped
  }
  return nullptr;
}

eng::SceneObject* MvPool::Obtain(float duration) {
  eng::SceneObject* object = TakeParked();
  if (!object) return NewObject(duration);
  SupportPool(*object, duration);
  return object;
}

eng::SceneObject* MvPool::Obtain(const eng::Vector3& position, const eng::Quaternion& rotation, float duration) {
  eng::SceneObject* object = TakeParked();
  if (!object) return NewObject(position, rotation, duration);
  object->SetPositionAndRotation(position, rotation);
  SupportPool(*object, duration);
  return object;
}

eng::SceneObject* MvPool::NewObject(float duration) { return Make(nullptr, nullptr, duration); }

eng::SceneObject* MvPool::NewObject(const eng::Vector3& position, const eng::Quaternion& rotation, float duration) {
  return Make(&position, &rotation, duration);
}

// Position and rotation come together or not at all: only position is tested before both are
// dereferenced.
eng::SceneObject* MvPool::Make(const eng::Vector3* position, const eng::Quaternion* rotation, float duration) {
  // The handle tests false once the manager it was made with is gone; the current instance then
  // serves instead.
  TemplateManager& templates = templateManager ? *templateManager : TemplateManager::Instance();
  auto tpl = templates.Get(templatePath);
  if (!tpl) {
    eng::Log::Error("object pool '", templatePath, "': no object template to make objects from");
    return nullptr;
  }
  eng::World& world = *eng::World::Current();
  eng::SceneObject& object =
      position ? world.Instantiate(tpl->Root(), *position, *rotation) : world.Instantiate(tpl->Root());
  // Read before the object is handed out, so scaling done by its user does not enter the value
  // that Free puts back.
  originScale = object.LocalScale();
  SupportPool(object, duration);
  return &object;
}

void MvPool::SupportPool(eng::SceneObject& object, float duration) {
  auto& support = object.GetOrAddComponent<MvPoolSupport>();
  support.templatePath = templatePath;
  support.duration = duration;
  // Clearing this lets MvPoolSupport count again and lets Free accept the object; left set, the
  // object would never return.
  support.isFree = false;
  support.t = 0.0f;
}

void MvPool::Free(eng::SceneObject& object) {
  auto* support = object.GetComponent<MvPoolSupport>();
  if (support && support->isFree) return;
  if (support) support->isFree = true;
  const eng::Vector3 p = object.Position();
  object.SetPosition({p.x, kParkHeight, p.z});
  object.SetLocalScale(originScale);
  // Screen-anchored objects (the floating hit texts) ignore the park height: they leave the
  // screen to its left instead.
  if (auto* anchor = object.GetComponent<eng::UIAnchor>()) anchor->relativeOffset.x = kParkAnchorX;
  freeObjects.emplace_back(&object);
}

}  // namespace qJ
