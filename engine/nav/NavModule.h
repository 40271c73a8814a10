#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class ComponentRegistry;
class NavScene;
class SceneObject;
class World;

// Gives the world its navigation: one NavScene (the navmesh in use and its crowd), stepped once
// a frame at FramePhase::Navigation with the frame's game delta. Agents enabled before the call
// join at once. Calling it again returns the same scene.
NavScene& InstallNavigation(World& world);

// The level build's one call, once the map stands in the scene: the navmesh of the map
// `mapKey` from the static colliders on the layers of `layerMask` at and below `map` (the
// placed map's root; null: every active object), built the first time and reused by every later
// build of that key (a retry), and walked by the scene's agents. False, with the reason logged
// once, when the map has nothing walkable. Installs navigation when the world has none. The mesh
// is kept for every level on that map, so give it the map alone: its root, or call it before the
// level's own things (crates, soldiers, spawn-point markers) are placed. See
// NavScene::BuildOrReuse.
// With `baked`, the mesh baked at that resource path is used when it still fits the map.
bool BuildOrReuseNavMesh(World& world, const std::string& mapKey, uint32_t layerMask,
                         const SceneObject* map = nullptr, std::string_view baked = {});

// Names the navigation component for templates and scenes: NavAgent.
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace eng
