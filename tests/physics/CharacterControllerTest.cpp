/*
 * Drives the capsule controllers of a physics world through single moves and checks where they end
 * up, which contact flags they report and whether they count as grounded. The fixture puts one
 * walker on a wide floor; each test then moves it with small displacements, since a controller
 * takes a displacement and a time step, not a velocity. Gravity is not supplied by the controller,
 * so the helpers add a push down to keep contact with the floor. Tests that run a table of cases
 * build a new world per case, so no obstacle or position leaks from one case into the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"
#include "ErrorLog.h"
#include "PhysicsTestScene.h"

namespace eng::testing {
namespace {

// Seconds per move. Speeds become displacements through it: 5 units/s is 0.1 units a frame.
constexpr float kDt = 0.02f;

// A 2 m capsule whose owner position is at its feet.
CharacterSettings FeetAtOrigin() {
  CharacterSettings s;
  s.centre = {0, 1, 0};
  return s;
}
// Shared by the free helpers and the fixture, so expected positions use the same radius, height
// and skin width the walker was made with.
const CharacterSettings kSettings = FeetAtOrigin();

ColliderHandle AddBox(PhysicsWorld& w, const Vector3& position, const Vector3& size,
                      const Quaternion& rotation = Quaternion::Identity()) {
  ColliderDesc desc;
  desc.shape = ColliderShape::Box({}, size);
  desc.pose = {position, rotation};
  return w.Colliders().Create(desc);
}

// A floor at y = 0 with a capsule standing at the origin.
CharacterHandle StartOnFloor(PhysicsWorld& w) {
  // One unit thick and centred at -0.5, which puts its top at exactly y = 0.
  AddBox(w, {0, -0.5f, 0}, {200, 1, 200});
  return w.Characters().Create(kSettings, {0, 0.05f, 0});
}

// Walks with a steady velocity (units/s) and a constant push down, like a game's gravity.
CollisionFlags Walk(PhysicsWorld& w, CharacterHandle c, const Vector3& velocity, int frames) {
  // Overwritten each frame, so the result tells what the last move touched, not everything met on
  // the way. The push down of 2 units/s is 0.04 units a frame.
  CollisionFlags flags = CollisionFlags::None;
  for (int i = 0; i < frames; ++i) flags = w.Characters().Move(c, (velocity + Vector3{0, -2, 0}) * kDt, kDt);
  return flags;
}

// A static ramp rising toward +X from the floor at x = 2.
void AddRamp(PhysicsWorld& w, float degrees) {
  const float a = degrees * math::kDeg2Rad;
  const Vector3 along{std::cos(a), std::sin(a), 0};
  const Vector3 normal{-std::sin(a), std::cos(a), 0};
  // The centre lies 5 up the slope and 0.5 below its surface, half the box's length and thickness,
  // so the top's lower edge is exactly at (2, 0). At 20 degrees the surface is then at y = 0.364 *
  // (x - 2).
  AddBox(w, Vector3{2, 0, 0} + along * 5 - normal * 0.5f, {10, 1, 6}, Quaternion::Euler(0, 0, degrees));
}

class CharacterMoves : public PhysicsTestScene {
 protected:
  // Expected values in the tests are built from this, so changing the settings above moves them
  // along.
  const CharacterSettings& settings = kSettings;
  CharacterHandle walker;

  void SetUp() override { walker = StartOnFloor(world); }
  // The member hides the free function of the same name, hence the qualified call; without it the
  // call would look for a member taking these arguments.
  CollisionFlags Walk(const Vector3& velocity, int frames) { return testing::Walk(world, walker, velocity, frames); }
  Vector3 Position() const { return world.Characters().Position(walker); }
};

TEST_F(CharacterMoves, WalksOnTheFloorGroundedAtTheRequestedSpeed) {
  // 50 frames at 0.1 units each ask for exactly 5 units, and the walker must lose none of it to
  // floor contact.
  const CollisionFlags flags = Walk({5, 0, 0}, 50);
  EXPECT_TRUE(HasAny(flags, CollisionFlags::Below));
  EXPECT_FALSE(HasAny(flags, CollisionFlags::Sides));
  EXPECT_TRUE(world.Characters().IsGrounded(walker));
  EXPECT_NEAR(Position().x, 5.0f, 0.01f);
  EXPECT_NEAR(Position().y, 0.0f, settings.skinWidth + 0.01f);
  ExpectNear(world.Characters().Velocity(walker), {5, 0, 0}, 0.01f);
  // Standing still with nothing pushing down still counts as grounded.
  world.Characters().Move(walker, {}, kDt);
  EXPECT_TRUE(world.Characters().IsGrounded(walker));
}

TEST_F(CharacterMoves, SlidesAlongAWallMetAtAnAngle) {
  Box({0, 1, 3}, {100, 2, 1});  // its face at z = 2.5
  CollisionFlags flags = CollisionFlags::None;
  for (int i = 0; i < 100; ++i) {
    // Asks for 10 units along x and 10 along z over the whole loop. The wall eats the z part once
    // the capsule arrives, while x must still come out above 9.5.
    flags = world.Characters().Move(walker, Vector3{0.1f, -0.04f, 0.1f}, kDt);
  }
  EXPECT_TRUE(HasAny(flags, CollisionFlags::Sides));
  EXPECT_TRUE(HasAny(flags, CollisionFlags::Below));
  EXPECT_NEAR(Position().z, 2.5f - settings.radius - settings.skinWidth, 0.02f);
  EXPECT_GT(Position().x, 9.5f) << "the sideways part keeps its speed along the wall";
  EXPECT_NEAR(world.Characters().Velocity(walker).z, 0.0f, 0.05f);
}

// The cases bracket the step offset between 0.25 and 0.35. A ledge that is too high must act as a
// wall, and the walker stays on the floor in front of it.
TEST_F(CharacterMoves, ClimbsLedgesUpToTheStepOffsetOnly) {
  struct Case {
    float height;
    bool climbs;
  };
  const Case cases[] = {{0.1f, true}, {0.25f, true}, {0.35f, false}, {0.45f, false}, {0.8f, false}};
  for (const Case& c : cases) {
    PhysicsWorld fresh;
    const CharacterHandle h = StartOnFloor(fresh);
    AddBox(fresh, {7, c.height / 2, 0}, {10, c.height, 10});  // its face at x = 2
    // Asks for 5 units along x in total. With the face at x = 2 a climber therefore ends well past
    // 4, while a blocked walker stops about a radius before the face.
    for (int i = 0; i < 100; ++i) fresh.Characters().Move(h, Vector3{0.05f, -0.04f, 0}, kDt);
    const Vector3 p = fresh.Characters().Position(h);
    if (c.climbs) {
      EXPECT_GT(p.x, 4.0f) << "ledge " << c.height;
      EXPECT_NEAR(p.y, c.height, settings.skinWidth + 0.01f) << "ledge " << c.height;
    } else {
      EXPECT_LT(p.x, 2.0f - settings.radius + 0.05f) << "ledge " << c.height;
      EXPECT_LT(p.y, 0.1f) << "ledge " << c.height;
    }
    EXPECT_TRUE(fresh.Characters().IsGrounded(h)) << "ledge " << c.height;
  }
}

// The limit for walking lies between 35 and 55 degrees. On a steep ramp the walker must neither
// gain height nor creep past the foot at x = 2.
TEST_F(CharacterMoves, WalksUpGentleSlopesAndNotSteepOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  const Case cases[] = {{20, true}, {35, true}, {55, false}, {70, false}};
  for (const Case& c : cases) {
    PhysicsWorld fresh;
    const CharacterHandle h = StartOnFloor(fresh);
    AddRamp(fresh, c.degrees);
    // 150 frames at 0.06 ask for 9 units. At 20 degrees, y = 1 is reached near x = 4.75, so a
    // climber has distance to spare.
    testing::Walk(fresh, h, {3, 0, 0}, 150);
    const Vector3 p = fresh.Characters().Position(h);
    if (c.climbs) {
      EXPECT_GT(p.y, 1.0f) << c.degrees << " degrees";
    } else {
      EXPECT_LT(p.y, 0.15f) << c.degrees << " degrees";
      EXPECT_LT(p.x, 2.0f) << c.degrees << " degrees";
    }
  }
}

TEST_F(CharacterMoves, FallsUntilItLandsThenReportsBelow) {
  world.Characters().SetPosition(walker, {0, 3, 0});
  float fallSpeed = 0;
  int framesInAir = 0;
  // Relies on the walker not being grounded after the teleport, or the loop would never run. The
  // cap of 200 frames ends the test if it never lands.
  for (int i = 0; i < 200 && !world.Characters().IsGrounded(walker); ++i) {
    // Speed grows by 0.196 a frame, so the drop after n frames is about 0.00196 * n * (n + 1): 3
    // units take some 39 frames, well over the 20 demanded below.
    fallSpeed -= 9.8f * kDt;
    const CollisionFlags flags = world.Characters().Move(walker, {0, fallSpeed * kDt, 0}, kDt);
    if (flags == CollisionFlags::None) ++framesInAir;
  }
  EXPECT_GT(framesInAir, 20);
  EXPECT_TRUE(world.Characters().IsGrounded(walker));
  EXPECT_EQ(world.Characters().Flags(walker), CollisionFlags::Below);
  EXPECT_NEAR(Position().y, 0.0f, settings.skinWidth + 0.01f);
}

TEST_F(CharacterMoves, HeadAgainstACeilingReportsAbove) {
  Box({0, 2.9f, 0}, {4, 1, 4});  // its underside at y = 2.4
  // From y = 0.05 the full move would bring the feet to 0.55, but the head meets the underside
  // when they are just below 0.4. The single upward move leaves the floor, so Above must be the
  // only flag.
  const CollisionFlags flags = world.Characters().Move(walker, {0, 0.5f, 0}, kDt);
  EXPECT_EQ(flags, CollisionFlags::Above);
  EXPECT_NEAR(Position().y, 2.4f - settings.height - settings.skinWidth, 0.01f);
}

TEST_F(CharacterMoves, ADisabledControllerNeitherMovesNorStandsNorIsSeen) {
  Walk({1, 0, 0}, 5);
  ASSERT_TRUE(world.Characters().IsGrounded(walker));
  const Vector3 before = Position();
  world.Characters().SetEnabled(walker, false);
  EXPECT_FALSE(world.Characters().IsGrounded(walker));
  EXPECT_EQ(world.Characters().Move(walker, {1, -1, 0}, kDt), CollisionFlags::None);
  // Compared exactly, not within a tolerance: a refused move must not alter the position at all.
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(world.Characters().Velocity(walker), Vector3{});
  // The ray runs level through the middle of the capsule, well above the floor, so the capsule is
  // the one thing it could meet.
  EXPECT_FALSE(world.Raycast(before + Vector3{0, 1, -3}, {0, 0, 1}));
  world.Characters().SetEnabled(walker, true);
  EXPECT_TRUE(HasAny(world.Characters().Move(walker, {0.1f, -0.1f, 0}, kDt), CollisionFlags::Below));
  EXPECT_GT(Position().x, before.x);
}

TEST_F(CharacterMoves, ItsCapsuleIsSeenByRaysOfItsLayerOnly) {
  const std::optional<RaycastHit> hit = world.Raycast({0, 1, -3}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, world.Characters().Collider(walker));
  EXPECT_NEAR(hit->distance, 3.0f - settings.radius, 0.02f);
  CharacterSettings hidden = settings;
  hidden.layer = physics_layers::kIgnoreRaycast;
  // The layer is changed on a living controller, and its capsule must follow: the default mask
  // then misses it while a mask of all layers still finds it.
  world.Characters().SetSettings(walker, hidden);
  EXPECT_FALSE(world.Raycast({0, 1, -3}, {0, 0, 1}));
  EXPECT_TRUE(world.Raycast({0, 1, -3}, {0, 0, 1}, 10, physics_layers::kAll));
}

TEST_F(CharacterMoves, ItsCapsuleIsChangedThroughTheControllerOnly) {
  // Must exist before the refused calls, as it gathers just what is logged during its lifetime.
  ErrorLog errors;
  // The capsule is an ordinary collider handle owned by its controller. Changes made directly to
  // it are refused with an error, and it dies together with the controller.
  const ColliderHandle capsule = world.Characters().Collider(walker);
  world.Colliders().SetPose(capsule, {{5, 5, 5}, Quaternion::Identity()});
  world.Colliders().SetEnabled(capsule, false);
  world.Colliders().Destroy(capsule);
  EXPECT_TRUE(errors.Mentions("change it through CharacterSet"));
  EXPECT_TRUE(world.Colliders().IsAlive(capsule));
  EXPECT_TRUE(world.Colliders().IsEnabled(capsule));
  ExpectNear(world.Colliders().Pose(capsule).position, Position());
  world.Characters().Destroy(walker);
  EXPECT_FALSE(world.Colliders().IsAlive(capsule));
}

TEST_F(CharacterMoves, ACapsuleStartingInsideABoxIsPushedOut) {
  Box({0.9f, 1, 0}, {1, 2, 1});  // overlaps the capsule by 0.1
  // The move has no sideways part, so any change in x comes from resolving the overlap. The box's
  // near face is at x = 0.4, and the centre must end a radius to the left of it.
  world.Characters().Move(walker, {0, -0.01f, 0}, kDt);
  EXPECT_LT(Position().x, 0.9f - 0.5f - settings.radius + 1e-3f);
}

}  // namespace
}  // namespace eng::testing
