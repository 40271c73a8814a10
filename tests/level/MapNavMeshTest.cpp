// The maps' baked navmeshes are the content the first level on each map walks: each must still
// be what a build from the map gives now, or the game would fall back to building it (slowly)
// on every first switch. Rebake with `cmake --build build/release --target bake_navmeshes`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "level/MapNavMesh.h"
#include "tests/nav/GameMaps.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

class MapNavMeshBake : public eng::test::EngineTest,
                       public ::testing::WithParamInterface<eng::test::GameMap> {
 protected:
  MapNavMeshBake() { game::InstallGameModules(world); }
};

TEST_P(MapNavMeshBake, TheBakeIsWhatALiveBuildOfTheMapGives) {
  auto map = world.GetResources().Load<eng::TemplateAsset>(GetParam().map);
  auto spawns = world.GetResources().Load<eng::TemplateAsset>(GetParam().spawnPoints);
  ASSERT_TRUE(map && spawns);
  const eng::SceneObject& placed = world.Instantiate(map->Root());
  eng::SceneObject& points = world.Instantiate(spawns->Root());
  const eng::NavGeometry geometry =
      eng::NavGeometry::FromColliders(placed, MapNavMesh::LayerMask());
  std::string error;
  const auto baked = eng::NavBakeFile::Load(
      world.GetResources(), GetParam().map,
      {eng::NavBuildSettings{}, eng::NavBakeFile::GeometryCrc(geometry)}, error);
  ASSERT_NE(baked, nullptr) << error;
  const auto live = eng::NavMesh::Build(geometry, eng::NavBuildSettings{}, error);
  ASSERT_NE(live, nullptr) << error;
  EXPECT_EQ(baked->PolygonCount(), live->PolygonCount());
  EXPECT_EQ(baked->TileData(), live->TileData());
  // The soldiers' walks to the player, asked of both.
  eng::SceneObject* player = points.FindChild("player/1");
  eng::SceneObject* enemies = points.FindChild("enemy");
  ASSERT_TRUE(player && enemies);
  for (eng::SceneObject* spawn : enemies->Children()) {
    std::vector<eng::Vector3> want, got;
    EXPECT_EQ(baked->FindPath(spawn->Position(), player->Position(), got),
              live->FindPath(spawn->Position(), player->Position(), want))
        << spawn->Name();
    ASSERT_EQ(got.size(), want.size()) << spawn->Name();
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_EQ(eng::Vector3::Distance(got[i], want[i]), 0) << spawn->Name();
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapNavMeshBake, ::testing::ValuesIn(eng::test::kGameMaps),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
}  // namespace qJ::test
