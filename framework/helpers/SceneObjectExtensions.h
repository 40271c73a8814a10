#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace qJ {

// Components got or added, objects found or made by name and path, and delayed destruction.
class SceneObjectExtensions {
 public:
  template <class T>
  static T& GetComponentOrNew(eng::SceneObject& object) {
    return object.GetOrAddComponent<T>();
  }
  // The T on the child at the path (inactive children included); nothing without such a child.
  template <class T>
  static T* FindComponent(eng::SceneObject& object, std::string_view path) {
    eng::SceneObject* child = object.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
  }
  // The same, the T added when missing.
  template <class T>
  static T* AddComponentInChild(eng::SceneObject& object, std::string_view path) {
    eng::SceneObject* child = object.FindChild(path);
    return child ? &child->GetOrAddComponent<T>() : nullptr;
  }
  template <class T>
  static void RemoveComponent(eng::SceneObject& object) {
    if (T* c = object.GetComponent<T>()) object.GetWorld().Destroy(c);
  }

  // The given object when live, else the scene object of that name, else a new one.
  static eng::SceneObject& FindOrNew(const std::string& name, const eng::Handle<eng::SceneObject>& object = nullptr);
  // The child of parent at the path, else a new object of that name under parent.
  static eng::SceneObject& FindOrNew(const std::string& name, std::string_view path, eng::SceneObject& parent);

  // The first listed live object of that name; else the scene's object of that name, which is
  // then listed. A miss lists nothing, so the list does not grow with every failed lookup.
  static eng::SceneObject* GetSceneObject(const std::string& name, std::vector<eng::Handle<eng::SceneObject>>& list);
  // The names from the root down, joined by "/".
  static std::string GetFullPath(const eng::SceneObject& object);
  // The active scene object named by the part before the first "/", then its descendant at the
  // rest of the path; nothing when either is missing.
  static eng::SceneObject* FindByPath(std::string_view path);
  // Destroys the object after `delay` real seconds, when it still exists then.
  static void DestroyDelay(eng::SceneObject& object, float delay);
};

}  // namespace qJ
