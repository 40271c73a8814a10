// Every level walks a navmesh of its map: loaded from the map's bake when the map is placed, kept
// for the map, so another level or a retry on the same map reuses it rather than loading again.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavScene.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

class LevelNavMesh : public PlayRoad {
 protected:
  eng::NavScene& Nav() { return *eng::NavScene::Of(world); }
};

TEST_F(LevelNavMesh, EachMapBuildsOneMeshThatItsLevelsAndRetriesShare) {
  ASSERT_TRUE(ReachMenus());
  std::map<std::string, const eng::NavMesh*> meshOfMap;
  int levelsOnMesh = 0;
  for (const auto& row : Database::PMConfig::PMConfigReader::Instance().level.ListBean()) {
    SCOPED_TRACE("level " + std::to_string(row.LevelID));
    ASSERT_TRUE(EnterFree(row.LevelID));
    const eng::NavMesh* mesh = Nav().Mesh();
    ASSERT_NE(mesh, nullptr);
    auto [known, added] = meshOfMap.emplace(row.Map, mesh);
    EXPECT_EQ(known->second, mesh) << "a second mesh for " << row.Map;
    // The level's soldiers stand where they can walk.
    for (eng::SceneObject* soldier : Soldiers()) {
      eng::Vector3 onMesh;
      EXPECT_TRUE(mesh->Snap(soldier->Position(), onMesh)) << soldier->Name();
    }
    ++levelsOnMesh;
  }
  EXPECT_GT(levelsOnMesh, 3);
  EXPECT_EQ(meshOfMap.size(), 3u);
  EXPECT_EQ(Nav().BuildCount(), 3);
  // Each map's mesh is its baked one: none is built on the way into a level.
  EXPECT_EQ(Nav().BakedCount(), 3);

  // A retry of the last level plays on the mesh already built.
  const auto& last = Database::PMConfig::PMConfigReader::Instance().level.ListBean().back();
  ASSERT_TRUE(EnterFree(last.LevelID));
  EXPECT_EQ(Nav().BuildCount(), 3);
  EXPECT_EQ(Nav().Mesh(), meshOfMap.at(last.Map));
}

}  // namespace
}  // namespace qJ::test
