/*
 * Checks that colliders sharing a nonzero group ignore each other, both as solid bodies and as
 * triggers, and that a character passes through colliders of its own group. Group 0 means no
 * group, so two colliders with it still meet. Queries pay no attention to groups.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

using Groups = PhysicsTestScene;

TEST_F(Groups, CollidersOfOneGroupNeitherPushNorTriggerEachOther) {
  struct Case {
    uint64_t groupA;
    uint64_t groupB;
    bool meet;
  };
  // The last case is the one to watch: equal groups that are both 0 must still collide.
  const Case cases[] = {{7, 7, false}, {7, 8, true}, {0, 0, true}};
  for (const Case& c : cases) {
    PhysicsWorld w;
    ColliderDesc desc;
    desc.shape = ColliderShape::Box({}, {1, 1, 1});
    desc.group = c.groupA;
    const ColliderHandle a = w.Colliders().Create(desc);
    desc.pose.position = {0.5f, 0, 0};
    desc.group = c.groupB;
    const ColliderHandle b = w.Colliders().Create(desc);
    const BodyHandle bodyA = w.Bodies().Add(a, Weightless());
    w.Bodies().Add(b, Weightless());
    desc.pose.position = {0, 0, 0};
    // The descriptor is reused, so the trigger comes last; set earlier, the flag would carry over
    // to the solid boxes.
    desc.trigger = true;
    desc.group = c.groupA;
    w.Colliders().Create(desc);
    for (int i = 0; i < 10; ++i) w.Step();
    // The unit boxes start half overlapped, with B on the +X side, so pushing them apart moves A
    // toward -X.
    const bool pushed = w.Bodies().Pose(bodyA).position.x < -0.01f;
    EXPECT_EQ(pushed, c.meet) << c.groupA << " vs " << c.groupB;
    // The trigger shares A's group: it hears only B (and nothing at all when B shares it too).
    const size_t expectedEvents = c.groupA == c.groupB && c.groupA != 0 ? 0 : (c.groupA == 0 ? 2 : 1);
    size_t enters = 0;
    for (const TriggerEvent& e : w.TakeTriggerEvents()) enters += e.phase == TriggerPhase::Enter ? 1 : 0;
    EXPECT_EQ(enters, expectedEvents) << c.groupA << " vs " << c.groupB;
  }
}

TEST_F(Groups, CharactersAreNotBlockedByTheirOwnGroupAndGroupsChangeAtRunTime) {
  Floor();
  const ColliderHandle wall = Box({0, 1, 2}, {4, 2, 0.2f});
  CharacterSettings s;
  s.centre = {0, 1, 0};
  s.group = 5;
  const CharacterHandle c = world.Characters().Create(s, {0, 0.1f, 0});
  // Three units in one move would carry it beyond the wall, whose near face is at z = 1.9.
  world.Characters().Move(c, {0, 0, 3}, 1.0f / 60);
  EXPECT_LT(world.Characters().Position(c).z, 1.5f) << "blocked by a wall of no group";

  world.Colliders().SetGroup(wall, 5);
  EXPECT_EQ(world.Colliders().Group(wall), 5u);
  // Starting just short of the wall, the same 3 units now end beyond z = 4.
  world.Characters().Move(c, {0, 0, 3}, 1.0f / 60);
  EXPECT_GT(world.Characters().Position(c).z, 4.0f) << "its own group's wall does not block it";
  EXPECT_TRUE(world.Raycast({0, 1, -5}, {0, 0, 1})) << "queries still see grouped colliders";
}

}  // namespace
}  // namespace eng::testing
