/*
 * Sends the player off the ground by a jump, a walk off a ledge or a placement in the air, and
 * follows the motion until the motor reports its end. IsJumping is true for a fall as well as a
 * jump, so the same wait serves both. Recorded sounds tell them apart, since a fall plays no clip.
 * StandAt places and settles the body, then clears those sounds so that a check sees only what
 * follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "tests/player/PlayerYard.h"

namespace qJ::test {
namespace {

using eng::Vector3;
using Clips = std::vector<std::string>;

class MotorJump : public PlayerYard {
 protected:
  // Steps until the jump or fall ends; the highest point the feet reached.
  float UntilLanded(int maxFrames = 200) {
    // Only heights from this call onward count, so call it before the peak when the result
    // matters.
    float top = player->Position().y;
    // The frame limit turns a jump that never ends into a failed expectation instead of an endless
    // loop.
    for (int i = 0; i < maxFrames && motor->IsJumping(); ++i) {
      Step();
      top = std::max(top, player->Position().y);
    }
    EXPECT_FALSE(motor->IsJumping()) << "never landed";
    return top;
  }
  void StandAt(const Vector3& at) {
    player->SetPosition(at);
    Step(40);
    sounds->played.clear();
  }
};

TEST_F(MotorJump, JumpsToTheHeightOfItsStartSpeedAndLandsWithTheGroundsSound) {
  struct Case {
    const char* what;
    Vector3 stand;       // where the jump starts (feet)
    const char* clip;    // jump and landing sound
  };
  // Start speed 5 under gravity 9.8: the feet rise 25 / 19.6 = 1.28.
  const Case cases[] = {
      {"floor", {0, 0.1f, -10}, "fx_jump_normal"},
      {"metal crate", {6.5f, 1.1f, -6}, "fx_jump_metal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandAt(c.stand);
    // Measured after settling, because the feet need not rest exactly at the height they were
    // placed at.
    const float ground = player->Position().y;
    motor->Jump();
    EXPECT_TRUE(motor->IsJumping());
    EXPECT_FALSE(sounds->running) << "the steps stop for the jump";
    const float top = UntilLanded();
    EXPECT_NEAR(top - ground, 25.0f / 19.6f, 0.1f);
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_NEAR(player->Position().y, ground, 0.02f);
    EXPECT_EQ(sounds->played, (Clips{c.clip, c.clip}));
  }
}

TEST_F(MotorJump, ASecondJumpInTheAirIsIgnored) {
  const float ground = player->Position().y;
  motor->Jump();
  Step(20);
  motor->Jump();
  const float top = UntilLanded();
  EXPECT_NEAR(top - ground, 25.0f / 19.6f, 0.1f);
  // One jump clip and one landing clip; an accepted second jump would add to these.
  EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(MotorJump, OffTheGroundForSixFramesItFallsSilently) {
  // On the ledge (top 0.6) by its edge, walk off.
  StandAt({-6, 0.7f, -4.5f});
  ASSERT_TRUE(body->IsGrounded());
  Hold(eng::KeyCode::W);
  ASSERT_TRUE(StepUntil([&] { return motor->IsJumping(); }, 60));
  Let(eng::KeyCode::W);
  EXPECT_GT(player->Position().z, -4.0f + 0.4f) << "off the edge";
  UntilLanded();
  EXPECT_NEAR(player->Position().y, 0.08f, 0.02f);
  EXPECT_TRUE(sounds->played.empty()) << "a fall has no jump or landing sound";

  // Standing still on the ground never starts one.
  Step(60);
  EXPECT_FALSE(motor->IsJumping());
}

TEST_F(MotorJump, AirSpeedIsSevenTenthsOfTheWalk) {
  Hold(eng::KeyCode::W);
  Step(10);
  motor->Jump();
  ASSERT_TRUE(StepUntil([&] { return body->Velocity().y < -1.0f; }, 120)) << "coming down";
  const Vector3 v = body->Velocity();
  // The key stays down until the velocity has been copied, so its release cannot affect the
  // measured speed of 16 × 0.4 × 0.7 = 4.48.
  Let(eng::KeyCode::W);
  EXPECT_NEAR(std::hypot(v.x, v.z), 16.0f * 0.4f * 0.7f, 0.05f);
}

TEST_F(MotorJump, AJumpWhileCrouchedStandsUpAndJumpsAtOnce) {
  effect->Crouch();
  Step(15);
  ASSERT_TRUE(effect->IsCrouched());
  motor->Jump();
  EXPECT_TRUE(motor->IsJumping());
  // IsCrouching covers the change of pose and IsCrouched the pose itself, so the jump is shown to
  // start without waiting for the stand-up to finish.
  EXPECT_TRUE(effect->IsCrouching()) << "the stand-up runs";
  Step(20);
  EXPECT_FALSE(effect->IsCrouched());
  UntilLanded();
}

TEST_F(MotorJump, AJumpAskedForWhileTheBodyIsDisabledIsIgnored) {
  // Scripted levels disable the body: it is never grounded there, so a jump could never land
  // and would hold the hands' walk forever.
  body->SetEnabled(false);
  motor->Jump();
  EXPECT_FALSE(motor->IsJumping());
  Step(30);
  EXPECT_FALSE(motor->IsJumping()) << "a disabled body does not fall either";
  EXPECT_TRUE(sounds->played.empty());

  body->SetEnabled(true);
  Step(10);
  motor->Jump();
  EXPECT_TRUE(motor->IsJumping());
  UntilLanded();
}

TEST_F(MotorJump, ABodyDisabledInTheAirEndsItsJump) {
  for (const bool fall : {false, true}) {
    SCOPED_TRACE(fall ? "a fall" : "a jump");
    StandAt({0, 0.1f, -10});
    if (fall) {
      player->SetPosition({0, 6.0f, -10});
      // Eight frames in the air exceed the six after which a fall begins, so IsJumping is already
      // true below.
      Step(8);
    } else {
      motor->Jump();
      Step(10);
    }
    ASSERT_TRUE(motor->IsJumping());
    body->SetEnabled(false);
    Step(2);
    EXPECT_FALSE(motor->IsJumping()) << "the hands may walk again";
    body->SetEnabled(true);
    Step(200);
    EXPECT_TRUE(body->IsGrounded()) << "enabled again, it comes down";
  }
}

}  // namespace
}  // namespace qJ::test
