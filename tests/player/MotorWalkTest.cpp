/*
 * Checks the walking half of the player's motor, from held keys to the body's velocity and
 * position. Tests place the player in the yard, hold keys for a number of frames, then read the
 * result before or after release, since letting go zeroes the velocity. Expected distances follow
 * from the walking speed of 6.4 units per second. The loading flag and the time scale are shared
 * state that the test using them puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "tests/player/PlayerYard.h"

namespace qJ::test {
namespace {

using eng::KeyCode;
using eng::Vector2;
using eng::Vector3;

constexpr float kWalkSpeed = 16.0f * 0.4f;   // PlayerSpeed × maxMoveSpeed, units per second

class MotorWalk : public PlayerYard {
 protected:
  // Holds the keys for `frames`, returns the horizontal velocity at the end, lets them go.
  Vector2 WalkWithKeys(std::initializer_list<KeyCode> keys, int frames = 40) {
    // Keys go down in list order, and that order matters when two directions compete.
    for (KeyCode k : keys) Hold(k);
    Step(frames);
    // Velocity must be read while the keys are down. The three frames after release let the motor
    // stop, which callers then check.
    const Vector3 v = body->Velocity();
    for (KeyCode k : keys) Let(k);
    Step(3);
    return {v.x, v.z};
  }
  void PlaceAt(const Vector3& at, float yaw = 0.0f) {
    player->SetPosition(at);
    // Besides turning the player, the reset clears the look left by an earlier case. The frames
    // after it let him drop from the small starting height onto the ground.
    motor->ResetRotation({0, yaw, 0});
    Step(20);
  }
};

TEST_F(MotorWalk, KeysWalkAtFullSpeedAlongTheLookAndTheLaterHeldKeyWins) {
  struct Case {
    const char* what;
    std::initializer_list<KeyCode> keys;
    float yaw;
    Vector2 velocity;   // x, z
  };
  const Case cases[] = {
      {"W", {KeyCode::W}, 0, {0, kWalkSpeed}},
      {"S", {KeyCode::S}, 0, {0, -kWalkSpeed}},
      {"D", {KeyCode::D}, 0, {kWalkSpeed, 0}},
      {"A", {KeyCode::A}, 0, {-kWalkSpeed, 0}},
      {"W and D walk right only", {KeyCode::W, KeyCode::D}, 0, {kWalkSpeed, 0}},
      {"W looking along +X", {KeyCode::W}, 90, {kWalkSpeed, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forty frames at 6.4 units per second cover about 4.3 units, so from here no direction
    // reaches a wall.
    PlaceAt({0, 0.1f, -10}, c.yaw);
    const Vector2 v = WalkWithKeys(c.keys);
    EXPECT_NEAR(v.x, c.velocity.x, 0.05f);
    EXPECT_NEAR(v.y, c.velocity.y, 0.05f);
    EXPECT_NEAR(body->Velocity().x, 0.0f, 1e-4f) << "letting go stops at once";
    EXPECT_NEAR(body->Velocity().z, 0.0f, 1e-4f);
  }
}

TEST_F(MotorWalk, LettingTheKeysGoStopsTheStepsAndTheHandsOnce) {
  Hold(KeyCode::W);
  Hold(KeyCode::D);
  Step(10);
  EXPECT_TRUE(sounds->running);
  EXPECT_GT(weapon->walks, 0);
  // Both counters are read while walking, so the checks below count just the calls caused by
  // letting go. Ten idle frames follow, and a stop repeated every frame would show up as more than
  // one.
  const int stops = sounds->stops;
  const int idles = weapon->idles;
  Let(KeyCode::W);
  Let(KeyCode::D);
  Step(10);
  EXPECT_FALSE(sounds->running);
  EXPECT_EQ(sounds->stops, stops + 1);
  EXPECT_EQ(weapon->idles, idles + 1);
  EXPECT_EQ(motor->CharacterMove().x, 0.0f);
  EXPECT_EQ(motor->CharacterMove().z, 0.0f);
}

// At the wall the capsule's centre rests at 19.5 - 0.4 - 0.08 = 19.02. On the step its foot stands
// at 0.25 + 0.08 = 0.33. Before the ledge, which is higher than the step offset, it halts at -4 +
// 0.48 = -3.52.
TEST_F(MotorWalk, SlidesAlongWallsClimbsStepsAndRampsButNotLedges) {
  struct Case {
    const char* what;
    Vector3 start;
    float yaw;
    KeyCode key;
    int frames;
    Vector3 expected;
    float eps;
  };
  // Walls' inner faces at ±19.5, the capsule radius 0.4 and skin 0.08; the step's top at 0.25
  // (under the step offset 0.3) spans z 4..8; the ledge's top at 0.6 faces z = -4.
  const Case cases[] = {
      {"north wall, sliding east", {0, 0.1f, 15}, 45, KeyCode::W, 120, {NAN, 0.08f, 19.02f}, 0.05f},
      {"onto the step", {-6, 0.1f, 1}, 0, KeyCode::W, 60, {-6, 0.33f, 7.2f}, 0.1f},
      {"against the ledge", {-6, 0.1f, -1}, 0, KeyCode::S, 60, {-6, 0.08f, -3.52f}, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceAt(c.start, c.yaw);
    WalkWithKeys({c.key}, c.frames);
    const Vector3 at = player->Position();
    for (auto [got, want] : {std::pair{at.x, c.expected.x}, {at.y, c.expected.y}, {at.z, c.expected.z}}) {
      // NAN marks a coordinate the case leaves open, here how far he slid along the wall.
      // Comparing against NAN would fail whatever the position.
      if (std::isnan(want)) continue;
      EXPECT_NEAR(got, want, c.eps);
    }
    EXPECT_TRUE(body->IsGrounded());
  }
}

TEST_F(MotorWalk, UphillIsSlowerThanTheFlat) {
  // The ramp rises 20 degrees toward +Z from about z = 2.3.
  PlaceAt({8, 0.1f, 0});
  Hold(KeyCode::W);
  StepUntil([&] { return player->Position().y > 0.5f; }, 120);
  // A few more frames on the slope let the velocity settle past the foot of the ramp.
  Step(5);
  const Vector3 up = body->Velocity();
  Let(KeyCode::W);
  EXPECT_GT(up.y, 0.5f);
  // The slope factor at 20 degrees is 1 - 3t² + 2t³ with t = 20/90.
  const float t = 20.0f / 90.0f;
  // The factor is about 0.874, giving roughly 5.6 units per second. The tolerance of 0.3 is small
  // enough to tell this from the flat 6.4. Only the horizontal part is compared.
  EXPECT_NEAR(std::hypot(up.x, up.z), kWalkSpeed * (1 - 3 * t * t + 2 * t * t * t), 0.3f);
}

TEST_F(MotorWalk, CrouchedWalkingIsHalfSpeed) {
  effect->Crouch();
  // Crouching takes 11 frames, so 15 see it finished before the speed is measured.
  Step(15);
  ASSERT_TRUE(effect->IsCrouched());
  EXPECT_NEAR(WalkWithKeys({KeyCode::W}).y, kWalkSpeed * 0.5f, 0.05f);
}

TEST_F(MotorWalk, NothingMovesBeforeLoadingEndsOrWhileTimeStandsStill) {
  struct Case {
    const char* what;
    bool loaded;
    float timeScale;
  };
  for (const Case& c : {Case{"loading", false, 1.0f}, Case{"paused", true, 0.0f}}) {
    SCOPED_TRACE(c.what);
    mv::PlayLoadingHelper::Instance().isLoadingFinished = c.loaded;
    world.GetTime().SetTimeScale(c.timeScale);
    const Vector3 at = player->Position();
    Hold(KeyCode::W);
    Step(20);
    Let(KeyCode::W);
    // The key's release is processed while movement is still blocked, so no held key is left to
    // move him once the block is lifted.
    Step(2);
    EXPECT_EQ(player->Position(), at);
    // The loading helper is a singleton, so a value left at false would carry over into later
    // tests.
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
    world.GetTime().SetTimeScale(1.0f);
    Step(2);
  }
}

TEST_F(MotorWalk, WalkingFiveUnitsSignalsMoveOnceUntilTheNextSpawn) {
  WalkWithKeys({KeyCode::W}, 30);   // 3.2 units
  EXPECT_TRUE(tutorial->signals.empty());
  // The second walk brings the distance to 6.4 units, past five. Walking back adds as much again
  // without a new signal, until the reset starts the count over.
  WalkWithKeys({KeyCode::W}, 30);
  EXPECT_EQ(tutorial->signals, std::vector<std::string>{"move"});
  WalkWithKeys({KeyCode::S}, 60);
  EXPECT_EQ(tutorial->signals.size(), 1u);
  motor->ResetRotation({0, 180, 0});
  WalkWithKeys({KeyCode::W}, 60);
  EXPECT_EQ(tutorial->signals, (std::vector<std::string>{"move", "move"}));
}

}  // namespace
}  // namespace qJ::test
