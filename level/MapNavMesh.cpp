#include "level/MapNavMesh.h"

#include "engine/core/Layers.h"
#include "engine/nav/NavModule.h"
#include "framework/helpers/GameLayers.h"

namespace qJ {

uint32_t MapNavMesh::LayerMask() { return eng::Layers::Mask({GameLayers::kDefault}); }

bool MapNavMesh::Use(eng::World& world, const std::string& sceneName, const eng::SceneObject& map) {
  // The bake lies beside the map's template, under the same resource path.
  return eng::BuildOrReuseNavMesh(world, sceneName, LayerMask(), &map, sceneName);
}

}  // namespace qJ
