#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavBuildSettings.h"

namespace eng {

class NavAgent;
class NavMesh;
class SceneObject;
class World;
namespace detail {
struct CrowdState;
}

// The navigation of one World: the navmesh its loaded scene walks on and the one crowd that
// moves every enabled NavAgent over it. InstallNavigation makes it and steps it once a frame at
// FramePhase::Navigation (after the components' per-frame hooks, before the frame systems,
// routines and late-frame hooks), so a destination set in a per-frame hook moves its agent in
// the same frame, and cameras and animations see where the agents went.
//
// The level build makes one call once the map's static geometry stands: BuildOrReuseNavMesh
// (NavModule.h), which is BuildOrReuse below. Meshes are kept per map key for the world's life,
// so a retry or a replay of the same map reuses its mesh instead of building it again.
class NavScene {
 public:
  explicit NavScene(World& world);
  ~NavScene();
  NavScene(const NavScene&) = delete;
  NavScene& operator=(const NavScene&) = delete;

  // The navigation of a world, or null before InstallNavigation.
  static NavScene* Of(const World& world) { return world.GetService<NavScene>(); }
  World& GetWorld() const { return world_; }

  // --- the navmesh
  // The build settings used from the next build on (the defaults fit the game's soldiers);
  // meshes already kept for a map key stay as they were built.
  NavBuildSettings& Settings() { return settings_; }
  // Makes the navmesh of the map `mapKey` the scene's: reused when one was built for that key
  // before, otherwise built from the static colliders on the layers of `layerMask` (see
  // NavGeometry::FromColliders) of the objects at and below `map`, or of every active object
  // when `map` is null, and kept. Enabled agents join it. False when nothing walkable can be
  // built: the reason is logged once, naming the map, and the scene is left without a mesh (its
  // agents stand still). With `baked` (a resource path, see NavBakeFile), the mesh baked there
  // is used instead of a build when it was made from the same settings and geometry; a baked
  // mesh that is missing, stale or damaged is logged, naming the file and the field, and the
  // mesh is built live.
  bool BuildOrReuse(const std::string& mapKey, uint32_t layerMask, const SceneObject* map = nullptr,
                    std::string_view baked = {});
  // Walks on a mesh built elsewhere (tests, tools); null leaves the scene without one.
  void Use(std::shared_ptr<NavMesh> mesh);
  NavMesh* Mesh() const { return mesh_.get(); }
  // How many meshes BuildOrReuse has made (built or loaded baked, not reused) so far, and how
  // many of those came from a baked file.
  int BuildCount() const { return builds_; }
  int BakedCount() const { return baked_; }

  // --- the crowd
  // Moves every enabled agent by dt game seconds and writes their objects' poses.
  void Step(float dt);
  // Agents in the crowd now (enabled, on the mesh).
  int AgentCount() const;
  static constexpr int kMaxAgents = 128;

 private:
  friend class NavAgent;
  friend NavScene& InstallNavigation(World& world);

  void Enter(NavAgent& agent);
  void Leave(NavAgent& agent);
  // Puts an agent into the crowd at its object's position (snapped to the mesh); false when
  // the mesh is missing, full or not near it.
  bool Join(NavAgent& agent);
  void Drop(NavAgent& agent);
  // Asks the crowd to take the agent to its destination again (after a join, resume or warp).
  bool Request(NavAgent& agent);
  void Halt(NavAgent& agent);
  void PushParameters(NavAgent& agent);
  Vector3 VelocityOf(const NavAgent& agent) const;
  void SetVelocityOf(const NavAgent& agent, const Vector3& velocity);
  void Finish(NavAgent& agent, float dt);

  World& world_;
  NavBuildSettings settings_;
  std::map<std::string, std::shared_ptr<NavMesh>> meshes_;  // by map key
  std::map<std::string, bool> failed_;  // map keys whose build failed (said once)
  std::shared_ptr<NavMesh> mesh_;
  std::unique_ptr<detail::CrowdState> crowd_;
  std::vector<Handle<NavAgent>> agents_;  // enabled agents, in the order they were enabled
  int builds_ = 0;
  int baked_ = 0;
  int systemId_ = 0;
};

}  // namespace eng
