/*
 * Checks how finger drags become yaw and pitch, on the desktop path by default and on the phone
 * path once the platform is switched. Drags go from the test pointer into the player's motor,
 * which eases the view toward its target, so tests let frames pass before they compare angles. The
 * view, its accumulated offset and the tutorial's drag total outlive a drag, so table tests
 * respawn before each case. Settings and weapon flags survive a respawn and are set again where
 * they vary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "player/input/SmoothMouseLook.h"
#include "tests/player/PlayerYard.h"

namespace qJ::test {
namespace {

using eng::Vector2;

// Drags on the background, right of the joystick's third of the screen.
class MotorLook : public PlayerYard {
 protected:
  static constexpr Vector2 kLookFinger{900, 400};

  // Presses the look finger, moves it by delta in `moves` frames, lets go and lets the view settle.
  void Drag(Vector2 delta, int moves = 4) {
    pointer.PressAt(kLookFinger);
    // Proves the press was taken as a look. Without it, cases that expect no turn would also pass
    // if the drag had never begun.
    EXPECT_TRUE(motor->IsRotating());
    MoveFinger(delta, 0, moves);
    pointer.Release();
    // The view eases toward its target, so it is still short of it at release. Ninety frames bring
    // it within the half degree the tests allow.
    Step(90);
  }
  void Respawn() {
    motor->ResetRotation({0, 0, 0});
    Step(60);
  }
};

// With the slider at 0.5 the factor is (0.5 + 0.5) × 0.8 + 0.2 = 1, so 240 pixels give 80 degrees.
// At 0 it is 0.6, giving 48, and at 1 it is 1.4, giving 112. Dragging up yields negative pitch.
TEST_F(MotorLook, DesktopDragsTurnByFieldOfViewAndTheSensitivitySlider) {
  // A pixel turns fov / 45 × 0.25 = 1/3 degree, times (slider + 0.5) × 0.8 + 0.2.
  struct Case {
    const char* what;
    float slider;
    Vector2 drag;
    float yaw;
    float pitch;
  };
  const Case cases[] = {
      {"right, slider 0.5", 0.5f, {240, 0}, 80.0f, 0.0f},
      {"right, slider 0", 0.0f, {240, 0}, 48.0f, 0.0f},
      {"right, slider 1", 1.0f, {240, 0}, 112.0f, 0.0f},
      {"left", 0.5f, {-120, 0}, -40.0f, 0.0f},
      {"up looks up", 0.5f, {0, 150}, 0.0f, -50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Respawn();
    settings->sensitive = c.slider;
    Drag(c.drag);
    EXPECT_NEAR(Yaw(), c.yaw, 0.5f);
    EXPECT_NEAR(Pitch(), c.pitch, 0.5f);
    // Yaw and pitch must not leak into roll, whichever way the finger went.
    EXPECT_NEAR(pivot->EulerAngles().z, 0.0f, 0.01f);
  }
}

// A long frame (a hitch on a slow phone) eases the view no further than the drag asked.
TEST_F(MotorLook, ADragTurnsByTheSameWholeThroughLongFrames) {
  for (const float frame : {1.0f / 60.0f, 0.1f, 0.5f}) {
    SCOPED_TRACE(frame);
    Respawn();
    settings->sensitive = 0.5f;
    pointer.PressAt(kLookFinger);
    MoveFinger({240, 0}, 0, 4);
    pointer.Release();
    // Only the settling runs at the tested frame length; the drag itself uses normal frames.
    // Drag() can't be used here because it settles with the default frame. An ease that overshot
    // on a long frame would miss 80 degrees.
    Step(90, frame);
    EXPECT_NEAR(Yaw(), 80.0f, 0.5f);
    EXPECT_NEAR(Pitch(), 0.0f, 0.5f);
  }
}

// At the default slider 330 pixels scale to 110 degrees. Spread over six moves that is about 18 a
// frame and turns in full, while all 110 in one frame is dropped. A lock halves the turn to 55.
TEST_F(MotorLook, LockedOnATargetTheLookSlowsAndHugeJumpsOrFireButtonDragsDoNotTurn) {
  struct Case {
    const char* what;
    bool locked;
    bool fireDragging;
    int moves;        // of one 330-pixel drag
    float yaw;
  };
  const Case cases[] = {
      {"plain", false, false, 6, 110.0f},
      {"locked on a target", true, false, 6, 55.0f},
      {"one jump of 110 scaled", false, false, 1, 0.0f},
      {"fire button dragged", false, true, 6, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Respawn();
    // Respawn() leaves these flags alone, so both are written for each case.
    weapon->locked = c.locked;
    weapon->fireDragging = c.fireDragging;
    Drag({330, 0}, c.moves);
    EXPECT_NEAR(Yaw(), c.yaw, 0.5f);
  }
}

TEST_F(MotorLook, PhoneLookFollowsTheFingerTimesTheSensitivityFactorWithinPitchLimits) {
  world.SetPlatform(eng::DevicePlatform::Phone);
  // Degrees per pixel: defaultSensitive 0.82 × factor × 0.3 × fov 60 × 0.0167.
  const float perPixel = 0.82f * 0.3f * 60.0f * 0.0167f;
  struct Case {
    const char* what;
    float factor;
    Vector2 drag;
    float yaw;
    float pitch;
  };
  const Case cases[] = {
      {"factor 1", 1.0f, {240, 0}, 240 * perPixel, 0.0f},
      {"factor 2", 2.0f, {240, 0}, 480 * perPixel, 0.0f},
      {"up", 1.0f, {0, 200}, 0.0f, -200 * perPixel},
      {"pitch stops at 85", 1.0f, {0, 480}, 0.0f, -85.0f},
      {"down stops at -85", 1.0f, {0, -480}, 0.0f, 85.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Respawn();
    settings->sentiveFactor = c.factor;
    Drag(c.drag, 8);
    EXPECT_NEAR(Yaw(), c.yaw, 0.5f);
    EXPECT_NEAR(Pitch(), c.pitch, 0.5f);
    // The accumulated angle is the target itself, not the eased view, hence the much tighter
    // tolerance.
    EXPECT_NEAR(motor->AccRotationX(), c.yaw, 0.01f);
  }
}

// The spawn yaw goes on the player's body while the pivot beneath returns to zero. Leftover drag
// in either look path would pull the view away from 90, so the phone path is checked as well after
// the switch.
TEST_F(MotorLook, TheLookStartsOverFromEachSpawnRotation) {
  Drag({240, 0});
  motor->ResetRotation({0, 90, 0});
  Step(30);
  EXPECT_NEAR(player->EulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(pivot->LocalEulerAngles().y, 0.0f, 0.01f);
  EXPECT_EQ(motor->Cascade().rotateOffset, Vector2{});
  world.SetPlatform(eng::DevicePlatform::Phone);
  Step(30);
  EXPECT_NEAR(Yaw(), 90.0f, 0.01f) << "the phone look eases toward the spawn rotation";
}

TEST_F(MotorLook, DraggingPast150SignalsRotateAndShootOnceUntilTheNextSpawn) {
  using Signals = std::vector<std::string>;
  Drag({300, 0}, 6);   // 100 scaled
  EXPECT_TRUE(tutorial->signals.empty());
  // The scaled distance adds up across drags: 100 plus another 100 passes 150.
  Drag({300, 0}, 6);
  EXPECT_EQ(tutorial->signals, (Signals{"rotate", "btn_shoot"}));
  Drag({600, 0}, 6);
  EXPECT_EQ(tutorial->signals.size(), 2u);
  Respawn();
  // One drag of 600 pixels scales to 200, enough to pass the threshold alone now that the spawn
  // has cleared the total.
  Drag({600, 0}, 6);
  EXPECT_EQ(tutorial->signals.size(), 4u);
}

TEST_F(MotorLook, DragsSwayTheHandsAFewDegreesAndTheyEaseBack) {
  eng::SceneObject& hands = *player->FindChild("PlayerCamera/HandParent");
  const auto tilt = [&] { return eng::math::DeltaAngle(0.0f, hands.LocalEulerAngles().x); };
  pointer.PressAt(kLookFinger);
  MoveFinger({0, 200}, 0, 4);   // each drag tilts the target a degree up, at most two
  // Tilting up is negative, so the strongest sway is the smallest value seen. The four moves would
  // ask for four degrees, but the cap holds it at two.
  float most = tilt();
  for (int i = 0; i < 30; ++i) {
    Step();
    most = std::min(most, tilt());
  }
  EXPECT_NEAR(most, -2.0f, 0.1f);
  EXPECT_GE(most, -2.0f - 1e-3f);
  pointer.Release();
  Step(120);
  EXPECT_NEAR(tilt(), 0.0f, 0.05f) << "back at rest";

  weapon->still = true;   // aiming or reloading
  Drag({0, 200});
  EXPECT_NEAR(tilt(), 0.0f, 1e-3f);
}

TEST_F(MotorLook, SmoothMouseLookTurnsItsObjectInPhysicsSteps) {
  world.SetPlatform(eng::DevicePlatform::Phone);
  eng::SceneObject& turret = world.CreateObject("Turret");
  turret.AddComponent<SmoothMouseLook>();
  // The object turns in physics steps, so this pointer advances the world by 0.02 s instead of the
  // default frame.
  eng::UITestPointer fixedSteps(world, [this] { Step(1, 0.02f); });   // one physics step a frame
  fixedSteps.PressAt(kLookFinger, 1);
  for (int i = 0; i < 4; ++i) fixedSteps.MoveBy({60, 0}, 1);
  fixedSteps.Release(1);
  Step(60, 0.02f);
  const float perPixel = SmoothMouseLook::sensitivityValue * 60.0f * 0.0167f;
  EXPECT_NEAR(eng::math::DeltaAngle(0.0f, turret.EulerAngles().y), 240 * perPixel, 0.5f);
}

}  // namespace
}  // namespace qJ::test
