#pragma once
#include <cstdint>
#include <string>

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace qJ {

// The navmesh a map's levels walk: built from the map's own static colliders on the default
// layer, and baked ahead beside the map's template (`<map>.navmesh.json` and `.bin`, written by
// the navbake tool) so the first level on a map loads it instead of building it. A bake that no
// longer fits the map is logged and the mesh is built live.
class MapNavMesh {
 public:
  // The layers whose colliders the mesh is built from.
  static uint32_t LayerMask();
  // Makes the mesh of the map placed at `map` (from the template `sceneName`) the world's, kept
  // for every later level on that map. False, logged, when the map has nothing walkable.
  static bool Use(eng::World& world, const std::string& sceneName, const eng::SceneObject& map);
};

}  // namespace qJ
