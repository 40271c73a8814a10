// The maps as the level builder loads them: each map object, its light map and its spawn-point
// set load with no error; every spawn number the level table uses exists and stands on the
// map's ground; the wave bots find cover points enough for every bot of a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderMesh.h"
#include "player/effects/FlagWave.h"
#include "player/effects/Tree.h"
#include "player/effects/sky.h"
#include "level/wave/HidePoints.h"
#include "tests/content/ContentFixture.h"

namespace qJ::test {
namespace {

constexpr float kEye = 1.6f;        // spawn points of the player are his camera's height
constexpr float kSky = 80.0f;       // above every roof
constexpr float kFlat = 0.05f;      // a point "on" a surface
constexpr float kCoverTop = 1.35f;  // cover is crouched behind: waist high at most

class MapTemplatesTest : public ContentTest, public ::testing::WithParamInterface<std::string> {
 protected:
  std::vector<LevelRow> RowsOnThisMap() {
    std::vector<LevelRow> out;
    for (const LevelRow& row : LevelRows(world))
      if (row.map == GetParam()) out.push_back(row);
    return out;
  }
};

TEST_P(MapTemplatesTest, TheMapHasItsPartsAndItsLight) {
  const MapNames names = MapNames::Of(GetParam());
  eng::SceneObject* map = Make(names.mapObject);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->Name(), names.mapObject);
  for (const char* part : {"Ground", "Walls", "Buildings", "Cover", "Props", "HidePoints"})
    EXPECT_TRUE(map->FindChild(part)) << names.mapObject << " has no " << part;
  ASSERT_TRUE(map->FindChild("Sun"));
  EXPECT_TRUE(map->FindChild("Sun")->GetComponent<eng::Light>());
  EXPECT_TRUE(Make("Scene/LightingMap/" + names.mapObject));
  EXPECT_TRUE(errors.empty()) << Errors();
}

TEST_P(MapTemplatesTest, EverySpawnNumberOfTheTableStandsOnTheGround) {
  const MapNames names = MapNames::Of(GetParam());
  ASSERT_TRUE(Make(names.mapObject));
  eng::SceneObject* spawns = Make(names.spawnSet);
  ASSERT_TRUE(spawns);
  for (const LevelRow& row : RowsOnThisMap()) {
    SCOPED_TRACE("level " + std::to_string(row.id));
    eng::SceneObject* p = spawns->FindChild("player/" + std::to_string(row.playerPos));
    ASSERT_TRUE(p) << "no player/" << row.playerPos;
    const auto below = SurfaceBelow(p->Position() + eng::Vector3{0.0f, kSky, 0.0f});
    ASSERT_TRUE(below);
    EXPECT_NEAR(p->Position().y - *below, kEye, kFlat) << "player/" << row.playerPos;
    for (int n : row.enemyPos) {
      eng::SceneObject* e = spawns->FindChild("enemy/" + std::to_string(n));
      ASSERT_TRUE(e) << "no enemy/" << n;
      const auto ground = SurfaceBelow(e->Position() + eng::Vector3{0.0f, kSky, 0.0f});
      ASSERT_TRUE(ground) << "enemy/" << n << " is off the map";
      EXPECT_NEAR(e->Position().y, *ground, kFlat) << "enemy/" << n << " is not on the top surface";
    }
  }
  EXPECT_TRUE(errors.empty()) << Errors();
}

// Textures load when they are first drawn, so a wrong path would only show in the window.
TEST_P(MapTemplatesTest, EveryTextureOfTheMapIsThere) {
  eng::SceneObject* map = Make(MapNames::Of(GetParam()).mapObject);
  ASSERT_TRUE(map);
  int textured = 0;
  for (eng::MeshRenderer* r : map->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    if (r->texture.empty()) continue;
    ++textured;
    EXPECT_TRUE(world.GetResources().Resolve(r->texture, {".png"}))
        << r->Owner().Name() << ": " << r->texture;
  }
  EXPECT_GT(textured, 5) << "the ground, the walls and the houses";
}

// The flags wave only when their cloth's mesh loads; the sky drifts only with a texture.
TEST_P(MapTemplatesTest, TheMapHasItsSkyFlagsAndTreeCards) {
  eng::SceneObject* map = Make(MapNames::Of(GetParam()).mapObject);
  ASSERT_TRUE(map);
  eng::SceneObject* scenery = map->FindChild("Scenery");
  ASSERT_TRUE(scenery);
  const auto skies = scenery->GetComponentsInChildren<sky>();
  ASSERT_EQ(skies.size(), 1u);
  const auto* dome = skies.front()->GetComponent<eng::MeshRenderer>();
  ASSERT_TRUE(dome);
  EXPECT_TRUE(world.GetResources().Resolve(dome->texture, {".png"})) << dome->texture;

  const auto flags = scenery->GetComponentsInChildren<FlagWave>();
  EXPECT_GE(flags.size(), 1u);
  for (const FlagWave* flag : flags) {
    const auto* cloth = flag->GetComponent<eng::MeshRenderer>();
    ASSERT_TRUE(cloth) << flag->Owner().Name();
    const auto data = eng::RenderMesh::Load(world.GetResources(), cloth->mesh);
    ASSERT_TRUE(data) << cloth->mesh;
    EXPECT_TRUE(std::any_of(data->positions.begin(), data->positions.end(),
                            [](const eng::Vector3& v) { return v.x == 0.0f; }))
        << "the cloth is held at the pole (x = 0), where the wave is still";
  }
  EXPECT_GE(scenery->GetComponentsInChildren<Tree>().size(), 4u);
  EXPECT_TRUE(errors.empty()) << Errors();
}

// A dead bot keeps its cover point, so a map needs a point for every bot of its biggest level.
TEST_P(MapTemplatesTest, TheCoverPointsServeEveryBotOfTheBiggestLevel) {
  eng::SceneObject* map = Make(MapNames::Of(GetParam()).mapObject);
  ASSERT_TRUE(map);
  int most = 0;
  for (const LevelRow& row : RowsOnThisMap())
    if (!row.Scripted())
      most = std::max(most, std::accumulate(row.waveCounts.begin(), row.waveCounts.end(), 0));
  eng::SceneObject* root = map->FindChild("HidePoints");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<HidePoints>()) << "the bots find their cover through it";
  int count = 0;
  root->ForEachDescendant([&](eng::SceneObject& point) {
    ++count;
    const auto ground = SurfaceBelow(point.Position() + eng::Vector3{0.0f, kSky, 0.0f});
    ASSERT_TRUE(ground) << point.Name();
    EXPECT_NEAR(point.Position().y, *ground, kFlat) << point.Name() << " is not on open ground";
  });
  // A living bot leaves its point only for a free one, so the last bot needs one more.
  EXPECT_GT(count, most);
}

TEST_P(MapTemplatesTest, CoverIsLowEnoughToShootOver) {
  eng::SceneObject* map = Make(MapNames::Of(GetParam()).mapObject);
  ASSERT_TRUE(map);
  int pieces = 0;
  map->FindChild("Cover")->ForEachDescendant([&](eng::SceneObject& o) {
    if (!o.GetComponent<eng::Collider>()) return;
    ++pieces;
    EXPECT_LE(HeightSpan(o).high, kCoverTop) << o.Name();
  });
  EXPECT_GE(pieces, 10) << "cover to fight from";
}

// An unknown map name would quietly build the desert map.
TEST(MapNamesTest, EveryRowPlaysOnAKnownMap) {
  eng::World world;
  world.GetResources().SetContentRoot(GAME_CONTENT_DIR);
  for (const LevelRow& row : LevelRows(world))
    EXPECT_NE(std::find(kTableMaps.begin(), kTableMaps.end(), row.map), kTableMaps.end())
        << "level " << row.id;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTemplatesTest, ::testing::ValuesIn(kTableMaps),
                         [](const auto& info) { return info.param.substr(2); });

}  // namespace
}  // namespace qJ::test
