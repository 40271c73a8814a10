/*
 * Checks what rays, line casts and sphere overlaps of a physics world report, and what they pass
 * over: layers outside the mask, triggers, disabled colliders, shapes the ray starts in and the
 * back faces of meshes. Each test places a few colliders at known spots and queries without
 * stepping the world, so every change to a shape, pose, layer or enabled state must count at once.
 * Expected distances follow from the box faces, which lie half a size from the centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "ErrorLog.h"
#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

using Queries = PhysicsTestScene;

TEST_F(Queries, RaycastReportsTheNearestHitWithPointNormalDistanceAndUserValue) {
  const ColliderHandle nearBox = Box({0, 0, 5}, {2, 2, 2}, 0, 11);
  Box({0, 0, 10}, {2, 2, 2}, 0, 22);
  // The direction need not be unit length.
  const std::optional<RaycastHit> hit = world.Raycast({0, 0, 0}, {0, 0, 3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, nearBox);
  EXPECT_EQ(hit->userValue, 11u);
  // The near face is at 5 - 1 = 4. The distance is in world units even though the direction is 3
  // long; a plain ray parameter would give 1.33.
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
  ExpectNear(hit->point, {0, 0, 4});
  ExpectNear(hit->normal, {0, 0, -1});
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 3.9f)) << "the box starts beyond maxDistance";
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 1, 0}));
}

// Five plates stand in a row along +Z, at 2, 4, 6, 8 and 10, and each mask decides which is the
// first one seen. With the default layer alone the ray must pass the trigger at 6 and the disabled
// plate at 8 to reach the one at 10.
TEST_F(Queries, LayerMasksTriggersAndDisabledCollidersAreSkipped) {
  const ColliderHandle ignored = Box({0, 0, 2}, {2, 2, 0.2f}, physics_layers::kIgnoreRaycast);
  const ColliderHandle onLayer5 = Box({0, 0, 4}, {2, 2, 0.2f}, 5);
  ColliderDesc triggerDesc;
  triggerDesc.shape = ColliderShape::Box({}, {2, 2, 0.2f});
  triggerDesc.pose.position = {0, 0, 6};
  triggerDesc.trigger = true;
  world.Colliders().Create(triggerDesc);
  const ColliderHandle disabled = Box({0, 0, 8}, {2, 2, 0.2f});
  world.Colliders().SetEnabled(disabled, false);
  const ColliderHandle back = Box({0, 0, 10}, {2, 2, 0.2f});

  struct Case {
    uint32_t mask;
    ColliderHandle expected;
  };
  const Case cases[] = {
      {physics_layers::kDefaultRaycast, onLayer5},
      {physics_layers::kAll, ignored},
      {physics_layers::Bit(physics_layers::kDefault), back},
      {physics_layers::Bit(5), onLayer5},
  };
  for (const Case& c : cases) {
    const std::optional<RaycastHit> hit = world.Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, c.mask);
    ASSERT_TRUE(hit) << "mask " << c.mask;
    EXPECT_EQ(hit->collider, c.expected) << "mask " << c.mask;
  }
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, physics_layers::kNone));

  world.Colliders().SetEnabled(disabled, true);
  // The plate at 8 stands before the one at 10, so it takes over as the nearest hit as soon as it
  // is enabled.
  const std::optional<RaycastHit> again = world.Raycast({0, 0, 0}, {0, 0, 1}, 100, physics_layers::Bit(0));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->collider, disabled) << "re-enabled colliders are seen again";
}

// The start point (0, 1.5, 0) is inside both the capsule and the sphere, so neither may be
// reported, by the nearest-hit query or by the one listing all hits.
TEST_F(Queries, RayFromInsideAColliderPassesOutOfItUnseen) {
  // The player's own capsule around the camera must not stop the shot.
  ColliderDesc capsule;
  capsule.shape = ColliderShape::Capsule({0, 1, 0}, 0.5f, 2.0f);
  const ColliderHandle body = world.Colliders().Create(capsule);
  ColliderDesc sphere;
  sphere.shape = ColliderShape::Sphere({}, 1.0f);
  sphere.pose.position = {0, 1, 0};
  world.Colliders().Create(sphere);
  const ColliderHandle wall = Box({0, 1, 5}, {4, 4, 0.5f});

  const std::optional<RaycastHit> hit = world.Raycast({0, 1.5f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, wall);
  const std::vector<RaycastHit> all = world.RaycastAll({0, 1.5f, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].collider, wall);

  // From outside the same capsule is hit.
  const std::optional<RaycastHit> outside = world.Raycast({0, 1.5f, -3}, {0, 0, 1});
  ASSERT_TRUE(outside);
  EXPECT_NE(outside->collider, wall);
  // At this height the sphere's surface is at z = -0.87 and the capsule's at -0.5, so the ray
  // meets the sphere first. The test accepts either, as its point is that the wall is no longer
  // the nearest.
  EXPECT_TRUE(outside->collider == body || world.Colliders().Shape(outside->collider).kind == ShapeKind::Sphere);
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
  // Created out of order on purpose of the check: farthest first, so the sorted result cannot come
  // from creation order.
  const ColliderHandle c = Box({0, 0, 9}, {1, 1, 1});
  const ColliderHandle a = Box({0, 0, 3}, {1, 1, 1});
  const ColliderHandle b = Box({0, 0, 6}, {1, 1, 1});
  // Stands 5 units to the side of the ray and must not be listed.
  Box({5, 0, 6}, {1, 1, 1});
  const std::vector<RaycastHit> hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, a);
  EXPECT_EQ(hits[1].collider, b);
  EXPECT_EQ(hits[2].collider, c);
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-3f);
}

TEST_F(Queries, LinecastStopsAtTheEndPointAndUsesTheDefaultLayers) {
  const ColliderHandle target = Box({0, 0, 10}, {1, 1, 1});
  // The target's near face is at z = 9.5, so a line ending at 9 falls short while one ending at 10
  // reaches into it.
  EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 9}));
  const std::optional<RaycastHit> hit = world.Linecast({0, 0, 0}, {0, 0, 10});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, target);
  world.Colliders().SetLayer(target, physics_layers::kIgnoreRaycast);
  EXPECT_FALSE(world.Linecast({0, 0, 0}, {0, 0, 10}));
}

TEST_F(Queries, OverlapSphereListsTouchedCollidersOnceEach) {
  // A mesh touched on several triangles still counts once.
  auto mesh = std::make_shared<TriangleMesh>();
  // Two triangles share the diagonal through the origin, so the sphere at the origin touches both
  // of them.
  mesh->vertices = {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  ColliderDesc floorDesc;
  floorDesc.shape = ColliderShape::Mesh(mesh);
  const ColliderHandle floor = world.Colliders().Create(floorDesc);
  const ColliderHandle near = Box({1, 0.5f, 0}, {1, 1, 1});
  const ColliderHandle onOtherLayer = Box({-1, 0.5f, 0}, {1, 1, 1}, 7);
  Box({10, 0, 0}, {1, 1, 1});
  ColliderDesc triggerDesc;
  triggerDesc.shape = ColliderShape::Sphere({}, 1);
  triggerDesc.trigger = true;
  world.Colliders().Create(triggerDesc);

  std::vector<ColliderHandle> all = world.OverlapSphere({0, 0, 0}, 1.2f);
  std::vector<ColliderHandle> expected = {floor, near, onOtherLayer};
  // The comparison is element by element and the query returns handles in ascending order, so the
  // expected list is sorted the same way.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
  const std::vector<ColliderHandle> masked = world.OverlapSphere({0, 0, 0}, 1.2f, physics_layers::Bit(7));
  EXPECT_EQ(masked, std::vector<ColliderHandle>{onOtherLayer});
  EXPECT_TRUE(world.OverlapSphere({0, 5, 0}, 1.0f).empty());
}

TEST_F(Queries, BoxResizedAtRunTimeIsHitWhereItNowIs) {
  const ColliderHandle box = Box({0, 0, 5}, {1, 1, 1});
  EXPECT_FALSE(world.Raycast({2, 0, 0}, {0, 0, 1}));
  // The shape's own centre shifts it by 1, so it now covers x from -0.5 to 2.5 and the ray at x =
  // 2 hits. Its depth of 2 puts the near face at z = 4.
  world.Colliders().SetShape(box, ColliderShape::Box({1, 0, 0}, {3, 1, 2}));
  const std::optional<RaycastHit> hit = world.Raycast({2, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
  world.Colliders().SetShape(box, ColliderShape::Box({}, {0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(world.Raycast({2, 0, 0}, {0, 0, 1}));
}

TEST_F(Queries, MovedCollidersAreSeenAtTheirNewPoseAtOnce) {
  // Bone colliders follow animation: a pose set between steps counts for the next query.
  const ColliderHandle bone = Box({0, 0, 5}, {3, 1, 1});
  // After the turn the box covers z from 3.5 to 6.5 and x from 2.5 to 3.5. That gives the distance
  // of 3.5 below and the miss at x = 3.7.
  world.Colliders().SetPose(bone, {{3, 0, 5}, Quaternion::Euler(0, 90, 0)});
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  // Turned a quarter, the long box now runs along Z: 3 long, 1 wide.
  const std::optional<RaycastHit> hit = world.Raycast({3, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  EXPECT_FALSE(world.Raycast({3.7f, 0, 0}, {0, 0, 1}));
}

TEST_F(Queries, MeshCollidersAreHitOnTheirFrontFacesOnly) {
  auto mesh = std::make_shared<TriangleMesh>();
  // Corners run clockwise seen from above: the front faces up.
  mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  ColliderDesc desc;
  desc.shape = ColliderShape::Mesh(mesh);
  world.Colliders().Create(desc);
  // The ray comes down off the diagonal x = z shared by the two triangles, so it meets the inside
  // of one triangle and not their common edge.
  const std::optional<RaycastHit> fromAbove = world.Raycast({0.2f, 5, 0.3f}, {0, -1, 0});
  ASSERT_TRUE(fromAbove);
  EXPECT_NEAR(fromAbove->distance, 5.0f, 1e-3f);
  ExpectNear(fromAbove->normal, {0, 1, 0});
  EXPECT_FALSE(world.Raycast({0.2f, -5, 0.3f}, {0, 1, 0}));
}

// Bad input must leave the world usable: a zero direction gives no hit, a broken mesh keeps its
// handle but cannot be found, a negative size is made positive, and a call on a destroyed handle
// does nothing but log.
TEST_F(Queries, BadInputIsRefusedWithALoggedError) {
  ErrorLog errors;

  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}));
  auto broken = std::make_shared<TriangleMesh>();
  broken->vertices = {{0, 0, 0}, {1, 0, 0}};
  // Index 5 points past the two vertices.
  broken->indices = {0, 1, 5};
  ColliderDesc desc;
  desc.shape = ColliderShape::Mesh(broken);
  desc.layer = 40;
  const ColliderHandle rejected = world.Colliders().Create(desc);
  EXPECT_TRUE(world.Colliders().IsAlive(rejected));
  // Has to run before the box below is created, since that one sits at the origin and would be
  // found.
  EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 5).empty()) << "a rejected mesh stays out of the world";
  const ColliderHandle box = Box({0, 0, 0}, {1, -2, 1});
  EXPECT_GT(world.Colliders().Shape(box).size.y, 0.0f);
  world.Colliders().Destroy(box);
  // The handle is stale by now; the call must report it and must not bring the collider back.
  world.Colliders().SetPose(box, {});
  EXPECT_FALSE(world.Colliders().IsAlive(box));

  EXPECT_TRUE(errors.Mentions("direction is zero"));
  EXPECT_TRUE(errors.Mentions("'indices'"));
  EXPECT_TRUE(errors.Mentions("'layer'"));
  EXPECT_TRUE(errors.Mentions("'size.y'"));
  EXPECT_TRUE(errors.Mentions("ColliderSet::SetPose: no such collider"));
}

}  // namespace
}  // namespace eng::testing
