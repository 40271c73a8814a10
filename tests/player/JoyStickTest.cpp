/*
 * Presses, drags and releases simulated fingers on a 1280 × 720 screen and checks who gets each
 * touch: the joystick, which walks the player, or the motor's look. PlayerYard supplies the
 * pointer, joystick, motor and body these tests share. Who owns a press is checked at once through
 * IsPressing and IsRotating, while walking needs Step calls before it shows in the body's
 * velocity. Cases within one test reuse the same yard, so each releases its finger before the next
 * begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/KeyCode.h"
#include "tests/player/PlayerYard.h"

namespace qJ::test {
namespace {

using eng::Vector2;
using eng::Vector3;

constexpr float kWalkSpeed = 16.0f * 0.4f;
// Where the ring rests: (0.17, 0.2) of 1280 × 720.
constexpr Vector2 kRingRest{0.17f * 1280, 0.2f * 720};

class JoyStickTouches : public PlayerYard {
 protected:
  void ExpectNear(Vector2 a, Vector2 b, float eps = 0.5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
  }
  // Puts world z in the second component, so a finger pushed up the screen compares directly with
  // walking toward +z.
  Vector2 Horizontal(const Vector3& v) const { return {v.x, v.z}; }
};

TEST_F(JoyStickTouches, TheDynamicJoystickTakesTheLeftThirdAndAppearsUnderTheThumb) {
  struct Case {
    const char* what;
    Vector2 at;
    bool joystick;
    bool look;
  };
  // The screen's third is at 1280 / 3 = 426 (whole pixels).
  const Case cases[] = {
      {"on the resting ring", kRingRest, true, false},
      {"left third, above the ring", {200, 400}, true, false},
      {"exactly at the third: nobody", {426, 400}, false, false},
      {"just right of it: the look", {427, 400}, false, true},
      {"far right: the look", {900, 400}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pointer.PressAt(c.at);
    EXPECT_EQ(joystick->IsPressing(), c.joystick);
    EXPECT_EQ(motor->IsRotating(), c.look);
    if (c.joystick) {
      ExpectNear(RingOnScreen(), c.at);
      EXPECT_EQ(joystick->TouchId(), 0);
    }
    pointer.Release();
    EXPECT_FALSE(joystick->IsPressing());
    EXPECT_FALSE(motor->IsRotating());
    EXPECT_EQ(joystick->TouchId(), JoyStick::kNoTouch);
    ExpectNear(RingOnScreen(), kRingRest);
  }
}

TEST_F(JoyStickTouches, TheFixedJoystickTakesOnlyItsRingAndEveryOtherPressLooks) {
  joystick->isDynamic = false;
  struct Case {
    const char* what;
    Vector2 at;
    bool joystick;
  };
  const Case cases[] = {
      {"the ring", kRingRest + Vector2{50, 50}, true},
      {"left third off the ring", {200, 400}, false},
      {"right side", {900, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pointer.PressAt(c.at);
    EXPECT_EQ(joystick->IsPressing(), c.joystick);
    EXPECT_EQ(motor->IsRotating(), !c.joystick);
    // A fixed ring stays at rest even while pressed, unlike the dynamic one, which moves under the
    // finger.
    ExpectNear(RingOnScreen(), kRingRest);
    pointer.Release();
  }
}

TEST_F(JoyStickTouches, WithoutWalkingTheJoystickIsOffAndEveryPressLooks) {
  motor->SetCanMove(false);
  EXPECT_FALSE(joystick->IsEnabled());
  EXPECT_FALSE(ring->ActiveInHierarchy());
  const Vector3 at = player->Position();
  // This spot would start the joystick if walking were allowed; here the same press goes to the
  // look.
  pointer.PressAt(kRingRest);
  EXPECT_TRUE(motor->IsRotating());
  EXPECT_FALSE(joystick->PressDown());
  pointer.Release();
  Hold(eng::KeyCode::W);
  Step(20);
  EXPECT_NEAR(Vector3::Distance(player->Position(), at), 0.0f, 1e-4f) << "keys do not walk either";
}

TEST_F(JoyStickTouches, AnyDeflectionWalksAtFullSpeedAndTheKnobStaysWithinItsRadius) {
  // The knob's offset is the finger's travel / knob size × 0.5, at most maxMoveSpeed 0.4 long.
  struct Case {
    const char* what;
    Vector2 press;
    Vector2 travel;
    Vector2 knob;
  };
  // A push of 45 giving 0.225 means a knob size of 100. The pull of 300 would give 1.5 and is cut
  // to 0.4. The diagonal gives (0.3, 0.3), length 0.424, which is scaled back to 0.4 in the same
  // direction, or 0.2828 on each axis.
  const Case cases[] = {
      {"a small push right on the ring", kRingRest, {45, 0}, {0.225f, 0}},
      {"a long pull back from the background", {200, 400}, {0, -300}, {0, -0.4f}},
      {"diagonal", kRingRest, {60, 60}, {0.2828f, 0.2828f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case walked the player away, so each one starts again from the same place and
    // lets the body settle.
    player->SetPosition({0, 0.1f, 0});
    Step(10);
    pointer.PressAt(c.press);
    pointer.MoveBy(c.travel);
    Step(10);
    ExpectNear(KnobOffset(), c.knob, 1e-3f);
    const Vector2 v = Horizontal(body->Velocity());
    EXPECT_NEAR(v.Length(), kWalkSpeed, 0.05f);
    const Vector2 along = c.travel / c.travel.Length();
    EXPECT_NEAR(Vector2::Dot(v / v.Length(), along), 1.0f, 1e-4f);
    EXPECT_TRUE(sounds->running);
    pointer.Release();
    Step(2);
    EXPECT_EQ(KnobOffset(), Vector2{});
    EXPECT_NEAR(body->Velocity().Length(), 0.0f, 0.5f);
    EXPECT_FALSE(sounds->running);
  }
}

TEST_F(JoyStickTouches, OnlyTheJoysticksOwnFingerMovesOrReleasesIt) {
  // Finger 0 owns the joystick. Fingers 1 and 2 land where it would take a free touch, yet they
  // neither replace the owner nor fall through to the look.
  pointer.PressAt({200, 150});
  ASSERT_TRUE(joystick->IsPressing());
  pointer.PressAt({210, 160}, 1);   // on the ring, now under finger 0
  pointer.PressAt({300, 500}, 2);   // the background, in the joystick's third
  EXPECT_EQ(joystick->TouchId(), 0);
  EXPECT_FALSE(motor->IsRotating());
  pointer.MoveBy({0, 100}, 1);
  pointer.MoveBy({0, 100}, 2);
  Step(3);
  EXPECT_EQ(KnobOffset(), Vector2{}) << "other fingers do not move the knob";
  pointer.Release(1);
  pointer.Release(2);
  EXPECT_TRUE(joystick->IsPressing());
  pointer.Release(0);
  EXPECT_FALSE(joystick->IsPressing());
}

TEST_F(JoyStickTouches, KeysAreIgnoredWhileAFingerHoldsTheJoystick) {
  pointer.PressAt(kRingRest);
  Hold(eng::KeyCode::W);
  Step(20);
  EXPECT_NEAR(Horizontal(body->Velocity()).Length(), 0.0f, 1e-4f);
  pointer.Release();
  Step(20);
  EXPECT_NEAR(Horizontal(body->Velocity()).Length(), 0.0f, 1e-4f) << "its press was missed: it walks only when pressed again";
  // The key must be seen up for a frame before Hold counts as a new press.
  Let(eng::KeyCode::W);
  Step();
  Hold(eng::KeyCode::W);
  Step(20);
  EXPECT_NEAR(body->Velocity().z, kWalkSpeed, 0.05f);
}

TEST_F(JoyStickTouches, HidingReleasesToTheRestAndHidesTheSpritesWhenAsked) {
  joystick->isHide = true;
  auto* ringSprite = ring->GetComponent<eng::UISprite>();
  pointer.PressAt({200, 400});
  EXPECT_TRUE(ringSprite->Enabled());
  // The count may already be above zero, so only the increase caused by Hide is checked.
  const int idles = weapon->idles;
  joystick->Hide();
  EXPECT_FALSE(joystick->IsPressing());
  EXPECT_FALSE(ringSprite->Enabled());
  EXPECT_FALSE(knob->GetComponent<eng::UISprite>()->Enabled());
  EXPECT_EQ(weapon->idles, idles + 1);
  ExpectNear(RingOnScreen(), kRingRest);
  // Hide ended the joystick's press but the finger is still down, so it is lifted before the ring
  // gets a new rest position.
  pointer.Release();

  joystick->SetJoyStickOriginPos({0.1f, 0.1f});
  ExpectNear(RingOnScreen(), {128, 72});
}

}  // namespace
}  // namespace qJ::test
