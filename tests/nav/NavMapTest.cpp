/*
 * Loads a game map and its spawn points into a world, builds or reuses the map's navmesh, then
 * walks one agent at a time from every enemy point to the player. The fixture registers the
 * component types in its constructor, so that is done before the test body loads a template. A map
 * whose content is absent is skipped, not failed.
 */
#include <cmath>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderSystem.h"
#include "tests/nav/GameMaps.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class NavOnGameMaps : public EngineTest, public ::testing::WithParamInterface<GameMap> {
 protected:
  NavOnGameMaps() {
    RegisterPhysicsComponents(world.Registry());
    RegisterRenderComponents(world.Registry());
    RegisterNavComponents(world.Registry());
  }
};

// Every enemy spawn point of a map is walked from to the player's first spawn point: the map's
// floors must join up for the soldiers, and each walk must end on the point.
TEST_P(NavOnGameMaps, EverySoldierSpawnPointWalksToThePlayer) {
  auto map = world.GetResources().Load<TemplateAsset>(GetParam().map);
  auto spawns = world.GetResources().Load<TemplateAsset>(GetParam().spawnPoints);
  if (!map || !spawns) GTEST_SKIP() << "the map is not in the content yet";
  const SceneObject& placed = world.Instantiate(map->Root());
  SceneObject& points = world.Instantiate(spawns->Root());
  // The map's root limits the build to the objects under it, so the spawn points placed beside it
  // add nothing to the mesh.
  ASSERT_TRUE(BuildOrReuseNavMesh(world, GetParam().map, 1u << Layers::kDefault, &placed));
  SceneObject* player = points.FindChild("player/1");
  SceneObject* enemies = points.FindChild("enemy");
  ASSERT_TRUE(player && enemies);
  for (SceneObject* spawn : enemies->Children()) {
    SceneObject& soldier = world.CreateObject("soldier " + spawn->Name());
    soldier.SetPosition(spawn->Position());
    NavAgent& agent = soldier.AddComponent<NavAgent>();
    agent.SetSpeed(8.0f);
    ASSERT_TRUE(agent.IsOnNavMesh()) << spawn->Name();
    ASSERT_TRUE(agent.SetDestination(player->Position())) << spawn->Name();
    EXPECT_TRUE(StepUntil([&] { return !agent.HasPath(); }, 3000)) << spawn->Name();
    // Measured on the ground plane against the agent's own destination, so a difference in height
    // does not count.
    const Vector3 at = soldier.Position(), goal = agent.Destination();
    EXPECT_LT(std::hypot(at.x - goal.x, at.z - goal.z), 0.01f) << spawn->Name();
    world.Destroy(&soldier);
    Step();
  }
}

// GoogleTest uses these names as test names, so each map key must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, NavOnGameMaps, ::testing::ValuesIn(kGameMaps),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
}  // namespace eng::test
