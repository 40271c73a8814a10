/*
 * Looks scene objects up by handle, name or path, with fallbacks that create or remember them.
 * Lookups without a parent object go to the current world, so one must exist when they are called.
 */
#include "framework/helpers/SceneObjectExtensions.h"

#include "framework/routine/Handler.h"

namespace qJ {

eng::SceneObject& SceneObjectExtensions::FindOrNew(const std::string& name, const eng::Handle<eng::SceneObject>& object) {
  if (object) return *object;
  eng::World& world = *eng::World::Current();
  if (eng::SceneObject* found = world.Find(name)) return *found;
  return world.CreateObject(name);
}

// A miss creates no part of the path: name "b" with path "a/b" gives a new "b" directly under
// parent.
eng::SceneObject& SceneObjectExtensions::FindOrNew(const std::string& name, std::string_view path,
                                                   eng::SceneObject& parent) {
  if (eng::SceneObject* child = parent.FindChild(path)) return *child;
  return parent.GetWorld().CreateObject(name, &parent);
}

eng::SceneObject* SceneObjectExtensions::GetSceneObject(const std::string& name,
                                                        std::vector<eng::Handle<eng::SceneObject>>& list) {
  // Dead handles are passed over but stay listed, and an empty name never matches an entry.
  for (const auto& entry : list)
    if (eng::SceneObject* o = entry.Get(); o && !o->Name().empty() && o->Name() == name) return o;
  eng::SceneObject* found = eng::World::Current()->Find(name);
  if (found) list.emplace_back(found);
  return found;
}

std::string SceneObjectExtensions::GetFullPath(const eng::SceneObject& object) {
  std::string path = object.Name();
  // Climbs towards the root, putting each parent in front: "c", then "b/c", then "a/b/c".
  for (const eng::SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

eng::SceneObject* SceneObjectExtensions::FindByPath(std::string_view path) {
  const auto slash = path.find('/');
  // "a/b/c" looks up "a", then "b/c" below it; without a slash the whole path is the root's name.
  eng::SceneObject* root = eng::World::Current()->Find(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->FindChild(path.substr(slash + 1));
}

void SceneObjectExtensions::DestroyDelay(eng::SceneObject& object, float delay) {
  Handler::Instance().HandleDelay(
      [target = eng::Handle<eng::SceneObject>(&object)] {
        if (eng::SceneObject* o = target.Get()) o->GetWorld().Destroy(o);
      },
      delay);
}

}  // namespace qJ
