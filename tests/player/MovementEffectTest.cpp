/*
 * Checks the crouch tween of the view holder, the head-bob step that shares the holder, the
 * sliding finger hint and the sound service that trails the player. The crouch tests watch the
 * holder's height frame by frame and count completion callbacks in one shared counter. The stance
 * flag flips only when the tween ends, so tests step past that end before relying on it. Frame
 * counts come from durations at 60 frames per second.
 */
#include <gtest/gtest.h>

#include "data/sound/SoundManager.h"
#include "player/input/FingerMove.h"
#include "player/motor/MovementSoundAnchor.h"
#include "tests/player/PlayerYard.h"

namespace qJ::test {
namespace {

using eng::Vector3;

class MovementEffect : public PlayerYard {
 protected:
  MovementEffect() {
    // The callback captures this fixture and adds to its counter, so a test can tell one
    // completion from none or two.
    effect->standOrCrouchFinished = [this] { ++finished; };
  }
  float HolderY() const { return pivot->LocalPosition().y; }

  int finished = 0;
  static constexpr float kStanding = 1.6f;   // the holder's rest height in the player template
  static constexpr float kCrouched = 1.6f - 0.7f;
};

TEST_F(MovementEffect, CrouchGoesDownIn017SecondsAndStandsUpIn027TheStanceChangingAtTheEnd) {
  struct Case {
    const char* what;
    int midFrames;     // still under way
    int endFrames;     // then done
    bool crouched;     // after it
    float y;
  };
  // 1/60 s frames: 0.17 s ends in the 11th, 0.27 s in the 17th.
  const Case cases[] = {
      {"down", 10, 1, true, kCrouched},
      {"up", 16, 1, false, kStanding},
  };
  // The cases form a chain: the second call stands up from the crouch the first one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = finished;
    const bool was = effect->IsCrouched();
    effect->Crouch();
    Step(c.midFrames);
    EXPECT_TRUE(effect->IsCrouching());
    EXPECT_EQ(effect->IsCrouched(), was) << "the stance waits for the tween's end";
    // Strict bounds on both sides show the holder is really between its ends on the last frame
    // before completion.
    EXPECT_GT(HolderY(), kCrouched + 1e-3f);
    EXPECT_LT(HolderY(), kStanding - 1e-3f);
    EXPECT_EQ(finished, before);
    Step(c.endFrames);
    EXPECT_FALSE(effect->IsCrouching());
    EXPECT_EQ(effect->IsCrouched(), c.crouched);
    EXPECT_NEAR(HolderY(), c.y, 1e-4f);
    EXPECT_EQ(finished, before + 1) << "the HUD hears of each finished move once";
  }
}

TEST_F(MovementEffect, ASecondCrouchDuringTheMoveIsIgnored) {
  effect->Crouch();
  Step(5);
  effect->Crouch();
  // Down takes 11 frames and up 17. The 35 frames in all leave room for a queued second move to
  // finish, so it would show as a standing holder and a count of 2.
  Step(30);
  EXPECT_TRUE(effect->IsCrouched());
  EXPECT_NEAR(HolderY(), kCrouched, 1e-4f);
  EXPECT_EQ(finished, 1);
}

TEST_F(MovementEffect, StandClearsTheStanceQuietlyWithoutMoving) {
  effect->Crouch();
  Step(15);
  effect->Stand();
  EXPECT_FALSE(effect->IsCrouched());
  // Standing up would need 17 frames, so after 30 the holder's unchanged height shows that only
  // the flag was cleared.
  Step(30);
  EXPECT_NEAR(HolderY(), kCrouched, 1e-4f);
  EXPECT_EQ(finished, 1);
}

TEST_F(MovementEffect, StopMovingAimsTheReturnWithoutStartingItAndTheHeadBobStepsFromThere) {
  const Vector3 rest = pivot->LocalPosition();
  effect->StopMoving();   // no tween yet
  Step(30);
  EXPECT_EQ(pivot->LocalPosition(), rest);

  // A finished crouch leaves a tween behind, so the second StopMoving() is tried with one present,
  // unlike the first.
  effect->Crouch();
  Step(15);
  // An offset away from both rest heights makes any started return visible as movement.
  const Vector3 bobbed = rest + Vector3{0.2f, -0.5f, 0};
  pivot->SetLocalPosition(bobbed);
  effect->StopMoving();
  Step(30);
  EXPECT_EQ(pivot->LocalPosition(), bobbed) << "aimed, not started";

  // A head-bob step from where the holder is to the crouched rest plus the halved offsets, in
  // the return's 0.3 s.
  effect->OnFinished();
  // The 0.3 s step takes 18 frames, and one more is allowed for rounding. The holder ends at 1.6 -
  // 0.7 - 0.075 = 0.825 in height.
  Step(19);
  const Vector3 crouchedRest = rest + Vector3{0, -0.7f, 0};
  const Vector3 bob = crouchedRest + Vector3{0.05f, -0.075f, 0};
  EXPECT_NEAR(Vector3::Distance(pivot->LocalPosition(), bob), 0.0f, 1e-4f);
  EXPECT_EQ(finished, 1) << "StopMoving dropped the crouch's callback";
}

TEST_F(MovementEffect, TheFingerHintSlidesBetweenItsPathsEndsAtAFifthOfTheScreenPerSecond) {
  eng::SceneObject& finger = world.CreateObject("finger", ring->Parent()->Parent());
  finger.AddComponent<eng::UIAnchor>();
  auto& hint = finger.AddComponent<FingerMove>();
  struct Case {
    const char* what;
    void (FingerMove::*show)();
    eng::Vector2 start;
    eng::Vector2 end;
  };
  const Case cases[] = {
      {"look", &FingerMove::SetRotate, hint.rotateStart, hint.rotateEnd},
      {"left look", &FingerMove::SetLeftRotate, hint.rotateLeftStart, hint.rotateLeftEnd},
      {"joystick", &FingerMove::SetMove, hint.moveStart, hint.moveEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Hiding first makes the active check after the show call meaningful.
    hint.Hide();
    EXPECT_FALSE(finger.ActiveSelf());
    (hint.*c.show)();
    EXPECT_TRUE(finger.ActiveSelf());
    EXPECT_EQ(hint.Anchor()->relativeOffset, c.start);
    // Offsets are fractions of the screen, so a path 0.2 wide takes 60 frames each way.
    const float frames = (c.end.x - c.start.x) / 0.2f * 60.0f;
    int out = 0;
    // The limit of 1000 ends the loop if the hint never turns round, and the frame check then
    // fails. If a hint started out moving backward, the count would be 0 and fail too.
    for (; hint.IsRightForward() && out < 1000; ++out) Step();
    EXPECT_NEAR(out, frames, 1.5f);
    int back = 0;
    for (; !hint.IsRightForward() && back < 1000; ++back) Step();
    EXPECT_NEAR(back, frames, 1.5f);
    EXPECT_NEAR(hint.Anchor()->relativeOffset.y, c.start.y, 1e-6f);
  }
}

// The play scene's sound service stands at the player, so its own sources (steps, danger, low
// hit points, one-shots) sound from him, also after he has moved away from where it first stood.
TEST_F(MovementEffect, ThePlaySceneSoundServiceFollowsThePlayer) {
  // The anchor is installed before the service exists, so it has to pick up a service that appears
  // later.
  MovementSoundAnchor::Install(world);
  eng::SceneObject& service = world.CreateObject("SoundManager");
  service.AddComponent<Database::SoundManager>();
  Step();
  EXPECT_EQ(service.Position(), pivot->Position());
  // Two distant places rule out a service positioned once at creation. The comparison uses the
  // pivot, whose rest height is 1.6 above the player's origin.
  for (const Vector3 to : {Vector3{40, 3, -25}, Vector3{-7, 12, 60}}) {
    player->SetPosition(to);
    Step();
    EXPECT_EQ(service.Position(), pivot->Position())
        << "the service trails the player to " << to.x << ", " << to.z;
  }
}

}  // namespace
}  // namespace qJ::test
