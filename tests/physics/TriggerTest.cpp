/*
 * Checks the trigger events that PhysicsWorld itself produces, without components. A Step compares
 * what overlaps the trigger with what did before and queues Enter and Exit events;
 * TakeTriggerEvents hands them over and empties the queue. Each event carries both collider
 * handles and both user values, so a receiver can identify the pair.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

class Triggers : public PhysicsTestScene {
 protected:
  ColliderHandle trigger;
  // Makes a static trigger cube spanning -1 to 1 on each axis. Its user value 77 has to come back
  // as triggerValue.
  void SetUp() override {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box({}, {2, 2, 2});
    desc.pose.position = {0, 0, 0};
    desc.trigger = true;
    desc.userValue = 77;
    trigger = world.Colliders().Create(desc);
  }
};

TEST_F(Triggers, AMovingColliderEntersAndLeavesOncePerCrossing) {
  const ColliderHandle crate = Box({-5, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, 5);
  const BodyHandle body = world.Bodies().Add(crate, Weightless());
  // 10 units/s is 0.2 per step, so the crate cannot skip the trigger between two steps. It
  // overlaps while its centre is between -1.25 and 1.25, and after 100 steps it is near x = 15.
  world.Bodies().SetVelocity(body, {10, 0, 0});
  std::vector<TriggerEvent> events;
  for (int i = 0; i < 100; ++i) {
    world.Step();
    for (const TriggerEvent& e : world.TakeTriggerEvents()) events.push_back(e);
  }
  // Exactly two events over the run, so the steps spent inside add none.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
  EXPECT_EQ(events[1].phase, TriggerPhase::Exit);
  for (const TriggerEvent& e : events) {
    EXPECT_EQ(e.trigger, trigger);
    EXPECT_EQ(e.other, crate);
    EXPECT_EQ(e.triggerValue, 77u);
    EXPECT_EQ(e.otherValue, 5u);
  }
  EXPECT_GT(world.Bodies().Pose(body).position.x, 5.0f) << "triggers do not stop what passes through";
}

TEST_F(Triggers, ACharacterWalkingInIsReportedAndStaticCollidersAreNot) {
  Box({0.75f, 0.75f, 0.75f}, {0.4f, 0.4f, 0.4f});  // static, inside the trigger: never reported
  CharacterSettings settings;
  settings.userValue = 9;
  const CharacterHandle walker = world.Characters().Create(settings, {-4, 0, 0});
  std::vector<TriggerEvent> events;
  // 35 moves of 0.1 take the walker from x = -4 to -0.5, where it is still inside.
  for (int i = 0; i < 35; ++i) {
    world.Characters().Move(walker, {0.1f, 0, 0}, 0.02f);
    world.Step();
    for (const TriggerEvent& e : world.TakeTriggerEvents()) events.push_back(e);
  }
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].phase, TriggerPhase::Enter);
  // A character is reported through the collider it owns, with the user value from its settings.
  EXPECT_EQ(events[0].other, world.Characters().Collider(walker));
  EXPECT_EQ(events[0].otherValue, 9u);
  EXPECT_EQ(events.size(), 1u) << "still inside, no exit yet";
}

TEST_F(Triggers, DisablingOrDestroyingAColliderInsideSendsExit) {
  const ColliderHandle crate = Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, 3);
  // The body matters: a static collider inside the trigger would not be reported. Starting inside
  // counts as entering, so the first step gives one event.
  world.Bodies().Add(crate, Weightless());
  world.Step();
  ASSERT_EQ(world.TakeTriggerEvents().size(), 1u);
  world.Colliders().SetEnabled(crate, false);
  // The exit is found by the next step, not by SetEnabled itself.
  world.Step();
  std::vector<TriggerEvent> events = world.TakeTriggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, TriggerPhase::Exit);

  // Enabling it again gives a new Enter, which puts the crate back inside so that Destroy has
  // something to end.
  world.Colliders().SetEnabled(crate, true);
  world.Step();
  ASSERT_EQ(world.TakeTriggerEvents().size(), 1u);
  world.Colliders().Destroy(crate);
  world.Step();
  events = world.TakeTriggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, TriggerPhase::Exit);
  // The collider is gone when this event is made, so its value must have been kept from while it
  // was alive.
  EXPECT_EQ(events[0].otherValue, 3u) << "the value outlives the collider";
}

}  // namespace
}  // namespace eng::testing
