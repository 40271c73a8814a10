#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/KeyframeCurve.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "player/motor/HandSway.h"
#include "player/motor/LookCascade.h"

namespace qJ {

// The first-person player's controller, on the player's object: it walks the character
// controller from the joystick or keys, turns the look pivot (`rotateTarget`, below the player)
// from screen drags, falls and jumps under its own gravity, sways the hands with drags and
// steps, and feeds the in-level tutorial its "move", "rotate" and "btn_shoot" signals.
//
// Per-frame work waits for the play scene's loading to finish and a running clock. The joystick
// is part of the HUD, made after the player, so its move reaches the body one frame later.
// The look: on a phone the pivot eases toward yaw and pitch summed from the look finger's moves;
// elsewhere drags feed the desktop cascade (LookCascade).
class PlayerMotor : public SingletonBehaviour<PlayerMotor> {
 public:
  static constexpr float gravity = -9.8f;        // fall acceleration of the jump, units/s²

  uint32_t mask = eng::Layers::kDefaultRaycast;  // layers the jump-sound ray meets
  eng::Handle<eng::SceneObject> rotateTarget;    // the look pivot; its parent gets the spawn angles
  eng::KeyframeCurve slopeSpeedMultiplier;       // speed factor by the slope (degrees) of the velocity
  float smoothSpeed = 0.5f;                      // look smoothing share per 1/60 s
  float maxX = 360.0f;                           // phone look limits, degrees: yaw
  float maxY = 85.0f;                            // pitch
  float minX = -360.0f;
  float minY = -85.0f;

  static constexpr float kInitFov = 45.0f;            // field of view the drag scale refers to
  static constexpr float kDragPerFov = 0.25f;         // look units per drag pixel at kInitFov
  static constexpr float kCascadeDropAbove = 100.0f;  // larger scaled drags are dropped
  static constexpr float kPhoneLookScale = 0.3f;
  static constexpr int kFramesOffGroundToFall = 6;
  static constexpr float kMoveSignalAmount = 5.0f;    // walked units before "move"
  static constexpr float kRotateSignalAmount = 150.0f;  // scaled drag before "rotate"
  static constexpr float kStickSway = 50.0f;          // hand sway per joystick unit
  static constexpr float kAirSpeedFrom = 0.7f;        // slope factors above this slow the air move
  static constexpr float kJumpRayLength = 10.0f;

  template <class S>
  static void Describe(S& s) {
    s.Field("mask", &PlayerMotor::mask).Field("rotateTarget", &PlayerMotor::rotateTarget);
    s.Field("slopeSpeedMultiplier", &PlayerMotor::slopeSpeedMultiplier).Field("smoothSpeed", &PlayerMotor::smoothSpeed);
    s.Field("maxX", &PlayerMotor::maxX).Field("maxY", &PlayerMotor::maxY);
    s.Field("minX", &PlayerMotor::minX).Field("minY", &PlayerMotor::minY);
  }

  PlayerMotor();

  // --- state
  eng::CharacterController* CharacterController() const { return characterController.Get(); }
  eng::SceneObject* Player() const { return player.Get(); }   // the pivot's parent
  bool IsJumping() const { return isJumping; }
  bool IsRotating() const { return isRotating; }
  bool CanMove() const { return canMove; }
  // Writing false also turns the joystick off for the rest of the scene.
  void SetCanMove(bool value);
  const eng::Vector3& CharacterMove() const { return characterMove; }   // this frame's body move
  float AccRotationX() const { return accRotationX; }   // phone look yaw, degrees
  float AccRotationY() const { return accRotationY; }   // phone look pitch
  const LookCascade& Cascade() const { return cascade; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 public:
  // --- the level
  // The level is in place: drag scale, the joystick's callbacks, the host's smoothing.
  void LoadFinished();
  // The spawn orientation (world Euler degrees of the player); the look starts over from it and
  // the tutorial signals may fire again.
  void ResetRotation(const eng::Vector3& rotation);

  // --- walking and jumping
  // This frame's walk, x sideways and y forward, in joystick units.
  void Move(float x, float y);
  void ResetMove() { characterMove = {}; }
  // Ignored in the air, and while the body is off (a jump there could never land).
  void Jump();

  // --- the look (the widget kit's current touch and position)
  // A drag in screen pixels on the background or the fire button.
  void Rotate(eng::Vector2 delta);
  void OnPressDown();
  void OnPressUp();
  void CloseRotate() { isRotating = false; }
  // Adds to the desktop look directly (nothing on a phone).
  void DoRotate(float x, float y);
  // More than a second (of the wall clock's minute) since the last drag.
  bool CanBeHit() const;
  static float ClampAngle(float angle, float min, float max);

 private:
  bool IsPhone() const;
  bool BodyEnabled() const;
  // The look drag may start for a touch at this screen point.
  bool IsRotate(eng::Vector2 touchPosition) const;
  void Fall();
  void CheckFall();
  eng::Routine JumpC(float startSpeed);
  void PlayJumpSound(float startSpeed);
  // The hands' idle animation.
  void HandsIdle();
  // Sways the hands unless the weapon holds them still.
  void HandSwing(eng::Vector2 delta);
  void UpdatePhoneLook();
  void UpdateSmoothMouseLook(int touchIndex);
  void UpdateDesktopLook();
  // The look pivot's field of view against the drag's reference.
  float SceneFieldOfView() const;
  int WallClockSecond() const;
  void Signal(const char* name);

  // Set at creation and per level.
  eng::Handle<eng::SceneObject> player;                    // the pivot's parent
  eng::Handle<eng::CharacterController> characterController;
  HandSway handSway;
  float initFov = kInitFov;
  LookCascade cascade;
  eng::Quaternion originalRotation;   // the pivot's world rotation at spawn
  // Per frame and per drag.
  eng::Vector3 characterMove;         // applied to the body each frame; y set by the jump
  bool isRotating = false;            // a look drag runs
  int rotateTouchID = 0;              // its finger
  bool isJumping = false;             // the jump or fall routine runs
  int onGroundCount = 0;              // off-ground frames since the last fall
  int lastRotateTimeSec = 0;          // wall-clock second of the minute of the last drag
  float accRotationX = 0.0f;
  float accRotationY = 0.0f;
  // Per level.
  bool canMove = false;
  float rotateAcc = 0.0f;             // drag amount toward "rotate"; below -1 once sent
  float moveAcc = 0.0f;               // walk amount toward "move"; below -1 once sent
};

}  // namespace qJ
