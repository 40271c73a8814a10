/*
 * Looks up scene objects by name through a kept list of handles, and drops them from it by
 * identity.
 */
#include "framework/cache/SceneObjectCache.h"

#include <algorithm>

#include "framework/helpers/SceneObjectExtensions.h"

namespace qJ {

eng::SceneObject* SceneObjectCache::Find(const std::string& name) {
  return SceneObjectExtensions::GetSceneObject(name, sceneObjects);
}

void SceneObjectCache::Remove(const eng::SceneObject& object) {
  // Compares addresses, so duplicate entries of the object all go at once.
  std::erase_if(sceneObjects, [&](const auto& h) { return h.Get() == &object; });
}

}  // namespace qJ
