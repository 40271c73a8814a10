#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "tests/physics/PhysicsSceneFixture.h"

namespace eng::test {
namespace {

// A player-sized controller in the test yard (floor top at 0, walls' inner faces at +-19.5).
class Characters : public PhysicsSceneFixture {
 protected:
  Characters() {
    Yard();
    player.SetPosition({0, 0.1f, -10});
    cc.SetCentre({0, 1, 0});
    cc.SetRadius(0.4f);
  }
  // Moves once a frame by step (plus a push down, as the game's gravity does), for frames.
  CollisionFlags Walk(const Vector3& step, int frames) {
    CollisionFlags all = CollisionFlags::None;
    for (int i = 0; i < frames; ++i) {
      all |= cc.Move(step + Vector3{0, -0.05f, 0});
      Step();
    }
    return all;
  }

  SceneObject& player = world.CreateObject("Player");
  CharacterController& cc = player.AddComponent<CharacterController>();
};

TEST_F(Characters, WalksOnTheFloorGroundedAndItsObjectFollows) {
  Walk({}, 5);
  EXPECT_TRUE(cc.IsGrounded());
  EXPECT_NEAR(player.Position().y, cc.SkinWidth(), 0.02f) << "standing a skin's width above the floor";

  Step();
  const CollisionFlags flags = Walk({0, 0, 0.1f}, 60);
  EXPECT_EQ(flags, CollisionFlags::Below);
  EXPECT_NEAR(player.Position().z, -4.0f, 0.01f);
  EXPECT_TRUE(cc.IsGrounded());
  EXPECT_NEAR(cc.Velocity().z, 6.0f, 0.05f) << "0.1 per frame of 1/60 s";

  // Rays see the capsule, as the controller's own collider.
  ColliderHit hit;
  ASSERT_TRUE(Physics::Raycast(player.Position() + Vector3{0, 1, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.Get(), &cc);
  player.SetLayer(Layers::kIgnoreRaycast);
  EXPECT_NE(HitObject(player.Position() + Vector3{0, 1, -5}, {0, 0, 1}), &player);
}

TEST_F(Characters, SlidesAlongWallsClimbsStepsAndRampsButNotLedges) {
  struct Case {
    const char* what;
    Vector3 start;
    Vector3 perFrame;
    int frames;
    Vector3 expected;  // the end position, NaN for "any" (checked with eps below)
    float eps;
  };
  const Case cases[] = {
      // The north wall stops z at 19.5 - radius - skin; x slides on.
      {"wall slide", {0, 0.1f, 15}, {0.1f, 0, 0.1f}, 80, {8.0f, 0.08f, 19.02f}, 0.05f},
      // The step's top is 0.25, under the step offset of 0.3.
      {"step", {-6, 0.1f, 1}, {0, 0, 0.1f}, 40, {-6, 0.33f, 5}, 0.05f},
      // The ledge's top is 0.6: a wall; its face is at z = -4.
      {"ledge", {-6, 0.1f, -1}, {0, 0, -0.1f}, 40, {-6, 0.08f, -3.52f}, 0.05f},
  };
  for (const Case& c : cases) {
    player.SetPosition(c.start);
    Walk({}, 3);
    Walk(c.perFrame, c.frames);
    ExpectNear(player.Position(), c.expected, c.eps);
    EXPECT_TRUE(cc.IsGrounded()) << c.what;
  }

  // Up the 20-degree ramp: it rises 0.36 per unit forward.
  player.SetPosition({8, 0.1f, 0});
  Walk({}, 3);
  Walk({0, 0, 0.1f}, 50);
  EXPECT_GT(player.Position().y, 0.36f * (player.Position().z - 2.3f));
  EXPECT_TRUE(cc.IsGrounded());
}

TEST_F(Characters, ADisabledControllerNeitherMovesNorStands) {
  Walk({}, 3);
  ASSERT_TRUE(cc.IsGrounded());
  const Vector3 at = player.Position();

  cc.SetEnabled(false);
  EXPECT_EQ(cc.Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_FALSE(cc.IsGrounded());
  EXPECT_EQ(cc.Velocity(), Vector3{});
  EXPECT_EQ(player.Position(), at);
  EXPECT_FALSE(Physics::Raycast(at + Vector3{0, 1, -5}, {0, 0, 1}, 10.0f, Layers::kAll)) << "the capsule left the world";

  cc.SetEnabled(true);
  Walk({0, 0, 0.1f}, 10);
  EXPECT_TRUE(cc.IsGrounded());
  EXPECT_NEAR(player.Position().z, at.z + 1.0f, 0.01f);

  player.SetActive(false);
  EXPECT_EQ(cc.Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_FALSE(cc.IsGrounded());
}

TEST_F(Characters, TeleportsWithItsObjectAndIgnoresItsOwnParts) {
  // A body collider of the player's own, overlapping the capsule, must not block it.
  SceneObject& body = world.CreateObject("Body", &player);
  body.SetLocalPosition({0, 1, 0.3f});
  body.AddComponent<BoxCollider>().SetSize({0.8f, 1.6f, 0.8f});
  Walk({}, 3);
  Walk({0, 0, 0.1f}, 10);
  EXPECT_NEAR(player.Position().z, -9.0f, 0.01f);

  player.SetPosition({3, 2, 0});
  Walk({}, 40);
  EXPECT_NEAR(player.Position().x, 3.0f, 1e-3f);
  EXPECT_TRUE(cc.IsGrounded());
  EXPECT_NEAR(player.Position().y, cc.SkinWidth(), 0.02f);
}

}  // namespace
}  // namespace eng::test
