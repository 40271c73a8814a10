#include "level/editor/SceneMap.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/debug/FileHelper.h"
#include "framework/debug/MLogger.h"
#include "level/editor/SceneEntity.h"
#include "level/editor/SceneLayer.h"
#include "level/editor/SceneZone.h"

namespace qJ {
namespace {

// The engine bakes no lightmaps per mesh: each mesh is written with the whole-texture scale and
// offset and no lightmap, so the record keeps one entry per mesh for a later bake.
constexpr int kNoLightmap = -1;

JsonSceneEntity EntityRecord(const SceneEntity& entity) {
  const eng::SceneObject& object = entity.Owner();
  JsonSceneEntity record;
  record.prefabPath = entity.prefabPath;
  record.position = MvVector3(object.Position());
  record.scale = MvVector3(object.LocalScale());
  record.eulerAngles = MvVector3(object.EulerAngles());
  for (const eng::MeshRenderer* mesh : object.GetComponentsInChildren<eng::MeshRenderer>(true))
    record.lightmapInfos.push_back({mesh->Owner().Name(), 1.0, 1.0, 0.0, 0.0, kNoLightmap});
  return record;
}

JsonSceneLayer LayerRecord(const SceneLayer& layer) {
  JsonSceneLayer record;
  record.quality = layer.quality;
  for (const SceneEntity* entity : layer.Owner().GetComponentsInChildren<SceneEntity>(true))
    record.entities.push_back(EntityRecord(*entity));
  return record;
}

}  // namespace

std::filesystem::path SceneMap::ScenePath() {
  return eng::DataFolder::Default().Root() / "Resources" / "Level";
}

JsonSceneMap SceneMap::Build() const {
  JsonSceneMap map;
  for (const SceneZone* zone : Owner().GetComponentsInChildren<SceneZone>(true)) {
    JsonSceneZone& record = map.zones.emplace_back();
    record.zoneNo = zone->zoneNo;
    // A later layer of the same quality replaces an earlier one.
    for (const SceneLayer* layer : zone->Owner().GetComponentsInChildren<SceneLayer>(true)) {
      switch (layer->quality) {
        case QualityScene::Low:
          record.low = LayerRecord(*layer);
          break;
        case QualityScene::Medium:
          record.medium = LayerRecord(*layer);
          break;
        default:
          record.high = LayerRecord(*layer);
          break;
      }
    }
  }
  return map;
}

bool SceneMap::Export2Json(const std::filesystem::path& folder) const {
  const std::string text = Build().ToText();
  Devs::MLogger::D([&text] { return text; });
  return FileHelper::WriteFile(folder, JsonSceneMap::kFileName, text);
}

}  // namespace qJ
