#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonScript.h"

namespace qJ {

// Scene objects found by name once and kept (the screens' panels).
class SceneObjectCache : public SingletonScript<SceneObjectCache> {
 public:
  std::vector<eng::Handle<eng::SceneObject>> sceneObjects;

  // The first listed live object of that name, else the scene's object of that name (listed).
  eng::SceneObject* Find(const std::string& name);
  // The T on Find(name), added when missing; nothing when there is no such object.
  template <class T>
  T* FindComponent(const std::string& name) {
    eng::SceneObject* object = Find(name);
    return object ? &object->GetOrAddComponent<T>() : nullptr;
  }
  void Add(eng::SceneObject& object) { sceneObjects.emplace_back(&object); }
  void Remove(const eng::SceneObject& object);
};

}  // namespace qJ
