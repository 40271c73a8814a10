/*
 * Reads the prop map once, counts the props of its zones, and places single props in the world.
 * GetMap also creates the container, so the methods that need either one call it first.
 * AddMeshCollider stands apart: it is static and uses neither the map nor the container.
 */
#include "level/SceneLoader.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMesh.h"
#include "framework/cache/TemplateManager.h"
#include "framework/debug/MLogger.h"
#include "level/editor/SceneEntity.h"

namespace qJ {

int SceneLoader::AddMeshCollider(eng::SceneObject& root) {
  int added = 0;
  eng::Resources& resources = root.GetWorld().GetResources();
  // The argument true takes in inactive parts as well, so parts shown later already have their
  // collider.
  for (eng::MeshRenderer* renderer : root.GetComponentsInChildren<eng::MeshRenderer>(true)) {
    eng::SceneObject& part = renderer->Owner();
    // A collider of any kind is enough to skip the part, so a second call on the same tree does
    // not double the colliders added by the first.
    if (part.GetComponent<eng::Collider>()) continue;
    const auto mesh = eng::RenderMesh::Load(resources, renderer->mesh);
    if (!mesh) continue;  // logged by the loader
    part.AddComponent<eng::MeshCollider>(eng::TriangleMesh{mesh->positions, mesh->indices});
    ++added;
  }
  return added;
}

const JsonSceneMap& SceneLoader::GetMap() {
  if (map) return *map;
  // An empty map is stored before reading, so a missing or broken file is read and logged once,
  // and later calls return that empty map.
  map.emplace();
  const std::optional<std::string> text =
      GetWorld().GetResources().LoadText(JsonSceneMap::kResource);
  if (!text) {
    eng::Log::Error("prop map ", JsonSceneMap::kResource, " is missing");
  } else {
    std::vector<std::string> errors;
    if (auto read = JsonSceneMap::Read(JsonSceneMap::kResource, *text, errors))
      map = std::move(*read);
    for (const std::string& e : errors) eng::Log::Error("prop map ", e);
  }
  sceneContainer = eng::Handle<eng::SceneObject>(&GetWorld().CreateObject(kContainerName));
  return *map;
}

int SceneLoader::GetZoneEntityNum(QualityScene quality, int zoneNo) {
  const JsonSceneZone* zone = GetMap().GetZone(zoneNo);
  // An unknown zone counts as 0. Otherwise the loaded layers are summed: layers of 12 and 5 props
  // give 17.
  if (!zone) return 0;
  int count = 0;
  for (const JsonSceneLayer* layer : zone->GetLoadLayer(quality))
    if (layer) count += static_cast<int>(layer->entities.size());
  return count;
}

eng::SceneObject* SceneLoader::InstantiateEntity(const JsonSceneEntity& entity) {
  GetMap();  // the container comes with the map
  const auto prototype = TemplateManager::Instance().Get(entity.prefabPath);
  if (!prototype) {
    Devs::MLogger::D([&entity] { return "no prop template '" + entity.prefabPath + "'"; });
    // Callers must expect null here; nothing has been created yet, so there is nothing to undo.
    return nullptr;
  }
  eng::SceneObject& prop =
      GetWorld().Instantiate(prototype->Root(), entity.position.ToVector3(),
                             eng::Quaternion::Euler(entity.eulerAngles.ToVector3()));
  prop.SetLocalScale(entity.scale.ToVector3());
  if (sceneContainer) prop.SetParent(sceneContainer.Get(), true);
  // Props without the marker, or whose marker takes no bullet holes, keep only the colliders of
  // their template.
  if (const SceneEntity* marker = prop.GetComponent<SceneEntity>(); marker && marker->bulletHole)
    AddMeshCollider(prop);
  // The engine bakes no lightmaps, so the entity's lightmap entries have nothing to go on.
  return &prop;
}

}  // namespace qJ
