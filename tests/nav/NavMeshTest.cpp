/*
 * Checks the navmesh at three levels: how the scene keeps one mesh per map key, how a direct build
 * refuses bad input, and what paths come out of a finished mesh. Most tests place colliders in the
 * yard first and build afterwards, because the mesh is made from the colliders present at that
 * moment. Paths are judged by status and corner count: two corners mean a straight walk, more mean
 * a detour.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/nav/NavGeometry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/nav/NavYard.h"

namespace eng::test {
namespace {

using NavMeshBuild = NavYard;

TEST_F(NavMeshBuild, EachMapIsBuiltOnceAndReusedByLaterBuilds) {
  ASSERT_TRUE(BuildYard());
  NavMesh* first = nav.Mesh();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->PolygonCount(), 0);
  // A retry of the level builds the same map again: the kept mesh comes back, nothing is rebuilt.
  ASSERT_TRUE(BuildYard());
  EXPECT_EQ(nav.Mesh(), first);
  EXPECT_EQ(nav.BuildCount(), 1);
  ASSERT_TRUE(BuildYard("other map"));
  // The first mesh is still kept under its own key, so comparing addresses is a sound test that
  // the other map got a mesh of its own.
  EXPECT_NE(nav.Mesh(), first);
  EXPECT_EQ(nav.BuildCount(), 2);
  // Going back to the earlier key after another map must not cost a build, so the count stays at
  // 2.
  ASSERT_TRUE(BuildYard());
  EXPECT_EQ(nav.Mesh(), first);
  EXPECT_EQ(nav.BuildCount(), 2);
}

TEST_F(NavMeshBuild, AMapWithNothingWalkableIsReportedOnceAndLeavesNoMesh) {
  // A good mesh is put in place first, so that the null check below shows that a failed build
  // clears the current mesh and does not leave the old map's behind.
  ASSERT_TRUE(BuildYard());
  // The yard's boxes are on layers 0 and 9, so a mask of bit 20 alone selects none of them.
  constexpr uint32_t kNoLayer = 1u << 20;
  EXPECT_FALSE(nav.BuildOrReuse("empty", kNoLayer));
  EXPECT_FALSE(nav.BuildOrReuse("empty", kNoLayer));
  EXPECT_EQ(nav.Mesh(), nullptr);
  // Two failed builds, one message: the count is of errors naming this map, so other errors do not
  // disturb it.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) {
                            return e.find("navmesh of map 'empty'") != std::string::npos;
                          }),
            1);
}

TEST(NavMeshSettings, BrokenGeometryOrSettingsAreRefusedWithTheReason) {
  const NavGeometry none;
  NavGeometry floor;
  // The box is centred half a metre down and 1 m high, so its top lies at y = 0.
  floor.AddBox({0, -0.5f, 0}, {10, 1, 10});
  NavGeometry huge = floor;
  // One small triangle ten million units out stretches the bounds the grid has to cover. Whole
  // floats are exact up to 2^24, so 1e7f + 1 is a distinct value and the triangle keeps its area.
  huge.AddTriangle({1e7f, 0, 0}, {1e7f, 0, 1}, {1e7f + 1, 0, 0});
  NavGeometry wall;
  wall.AddBox({0, 2, 0}, {10, 4, 0.1f});  // only a thin wall: nowhere to stand
  NavBuildSettings zeroCell;
  zeroCell.cellSize = 0;
  NavBuildSettings badSlope;
  badSlope.agentMaxSlope = 120;
  NavBuildSettings giant;  // wider than any map: every floor is too narrow
  // Still a finite float, just below the largest one, so the radius arithmetic is tried at its
  // extreme.
  giant.agentRadius = 3e38f;
  const struct {
    const char* name;
    // The table holds references, so the geometries above must outlive it; the settings are copied
    // in.
    const NavGeometry& geometry;
    NavBuildSettings settings;
    const char* reason;
  } cases[] = {
      {"nothing", none, {}, "no geometry"},
      {"far vertex", huge, {}, "more than the build's grid allows"},
      {"no floor", wall, {}, "no floor"},
      {"zero cell", floor, zeroCell, "cellSize"},
      {"steep slope", floor, badSlope, "agentMaxSlope"},
      {"giant agent", floor, giant, "no floor"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(NavMesh::Build(c.geometry, c.settings, error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // The control case: the same floor with default settings builds, so the refusals above come from
  // the one value each case changed.
  std::string error;
  EXPECT_NE(NavMesh::Build(floor, {}, error), nullptr) << error;
}

TEST_F(NavMeshBuild, PathsGoThroughTheDoorwayAndSayWhenTheyCannotArrive) {
  ASSERT_TRUE(BuildYard());
  const struct {
    const char* name;
    Vector3 from, to;
    NavPathStatus status;
    bool viaDoor;  // the path crosses z = 0 in the doorway
    int maxCorners;
  } cases[] = {
      {"same room", {-5, 0, -3}, {3, 0, -8}, NavPathStatus::Complete, false, 2},
      {"through the pillar of an unused layer",
       {-3, 0, -5},
       {3, 0, -5},
       NavPathStatus::Complete,
       false,
       2},
      {"other room", {-5, 0, -5}, {-5, 0, 5}, NavPathStatus::Complete, true, 6},
      {"onto the platform", {-5, 0, -5}, kPlatform, NavPathStatus::Partial, true, 8},
      {"off the map", {-5, 0, -5}, {60, 0, 60}, NavPathStatus::Invalid, false, 0},
  };
  for (const auto& c : cases) {
    std::vector<Vector3> corners;
    EXPECT_EQ(nav.Mesh()->FindPath(c.from, c.to, corners), c.status) << c.name;
    EXPECT_LE(static_cast<int>(corners.size()), c.maxCorners) << c.name;
    // An invalid path has no corners, as its limit of 0 demands, so there is nothing to follow
    // further.
    if (c.status == NavPathStatus::Invalid) continue;
    ASSERT_GE(corners.size(), 2u) << c.name;
    bool crossed = false;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const Vector3 a = corners[i - 1], b = corners[i];
      // The ends lie on different sides of z = 0, so b.z - a.z cannot be zero in the division
      // below. From (4.4, 0, -0.2) to (4.6, 0, 0.2) the crossing is at x = 4.4 + 0.2 * 0.2 / 0.4 =
      // 4.5, inside the allowed 4.35 to 5.65.
      if ((a.z < 0) != (b.z < 0)) {
        const float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
        // Crossing the wall only in the doorway, and a radius clear of its posts.
        EXPECT_GE(x, kDoorMinX + 0.35f) << c.name;
        EXPECT_LE(x, kDoorMaxX - 0.35f) << c.name;
        crossed = true;
      }
    }
    EXPECT_EQ(crossed, c.viaDoor) << c.name;
    // A partial path ends somewhere short of the goal, so only complete ones are held to it.
    if (c.status == NavPathStatus::Complete) {
      EXPECT_LT(Ground(corners.back(), c.to), 0.01f) << c.name;
    }
  }
}

TEST_F(NavMeshBuild, OnlyStaticSolidCollidersOfTheChosenLayersCount) {
  // Each would block the straight way from (-3, 0, 5) to (3, 0, 5) if it counted.
  Box("Sensor", {0, 1, 5}, {2, 2, 2}).GetComponent<BoxCollider>()->SetTrigger(true);
  SceneObject& crate = world.CreateObject("Crate");
  crate.SetPosition({0, 1, 5});
  crate.AddComponent<SphereCollider>();
  crate.AddComponent<Rigidbody>();
  SceneObject& hidden = Box("Hidden", {0, 1, 5}, {2, 2, 2});
  hidden.SetActive(false);
  // The gate covers z from 7 to 8, which leaves the first walk at z = 5 clear of it and puts it
  // across the second at z = 7.5.
  SceneObject& kinematic = Box("Gate", {0, 1, 7.5f}, {1, 2, 1});
  kinematic.AddComponent<Rigidbody>().SetKinematic(true);
  ASSERT_TRUE(BuildYard());
  std::vector<Vector3> corners;
  ASSERT_EQ(nav.Mesh()->FindPath({-3, 0, 5}, {3, 0, 5}, corners), NavPathStatus::Complete);
  EXPECT_EQ(corners.size(), 2u);
  // A kinematic body stays where it is put, so the gate blocks.
  ASSERT_EQ(nav.Mesh()->FindPath({-3, 0, 7.5f}, {3, 0, 7.5f}, corners), NavPathStatus::Complete);
  EXPECT_GT(corners.size(), 2u);
}

// The level build places its crates and soldiers beside the map; the mesh it keeps for the map
// must hold the map alone.
TEST(NavMeshOfAMap, OnlyTheObjectsUnderTheMapsRootCountWhenItIsGiven) {
  World world;
  NavScene& nav = InstallNavigation(world);
  SceneObject& map = world.CreateObject("Map");
  SceneObject& floor = world.CreateObject("Ground", &map);
  floor.SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({12, 1, 12});
  SceneObject& crate = world.CreateObject("Crate");  // a level's own thing, beside the map
  crate.SetPosition({0, 1, 0});
  crate.AddComponent<BoxCollider>().SetSize({2, 2, 2});
  std::vector<Vector3> corners;
  ASSERT_TRUE(nav.BuildOrReuse("map alone", Layers::kAll, &map));
  ASSERT_EQ(nav.Mesh()->FindPath({-4, 0, 0}, {4, 0, 0}, corners), NavPathStatus::Complete);
  EXPECT_EQ(corners.size(), 2u);
  // A new key is needed here: under the first one the kept mesh would come back and the crate
  // would still be left out.
  ASSERT_TRUE(nav.BuildOrReuse("whole scene", Layers::kAll));
  ASSERT_EQ(nav.Mesh()->FindPath({-4, 0, 0}, {4, 0, 0}, corners), NavPathStatus::Complete);
  EXPECT_GT(corners.size(), 2u);
}

}  // namespace
}  // namespace eng::test
