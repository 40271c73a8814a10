/*
 * Turns walking input, drags, jumps and falls into one characterMove vector and a rotation of
 * rotateTarget. Move writes the vector's x and z, the JumpC routine writes its y, and OnFrame
 * hands the result to the character controller. A press is offered to the joystick first and may
 * otherwise claim the look touch; that touch's drags feed the cascade on a desktop, while on a
 * phone the finger is read directly each frame. isJumping covers jumps and falls alike, so only
 * one such routine runs at a time.
 */
#include "player/motor/PlayerMotor.h"

#include <algorithm>
#include <cmath>

#include "data/config/GlobalConfig.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/hooks/IPlayerSettings.h"
#include "framework/ui/IPlayingTutorial.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/input/JoyStick.h"
#include "player/input/SmoothLook.h"
#include "player/motor/PlayGate.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/seams/ISoundManager.h"

namespace qJ {
namespace {

const Database::GlobalConfig& Config() { return Database::GlobalConfig::Instance(); }

// The widget kit's current touch, or the mouse's id and the origin without a kit.
int CurrentTouchId(const eng::World& world) {
  const eng::UISystem* ui = eng::UISystem::Of(world);
  return ui ? ui->CurrentTouchId() : eng::UISystem::kMouseId;
}
eng::Vector2 LastTouchPosition(const eng::World& world) {
  const eng::UISystem* ui = eng::UISystem::Of(world);
  return ui ? ui->LastTouchPosition() : eng::Vector2{};
}

}  // namespace

PlayerMotor::PlayerMotor() {
  // Full speed downhill and on the flat, easing to none on a vertical climb.
  slopeSpeedMultiplier.keys = {{-90.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f, 0.0f}};
}

void PlayerMotor::OnCreate() {
  SingletonBehaviour::OnCreate();
  characterController = eng::Handle<eng::CharacterController>(GetComponent<eng::CharacterController>());
  lastRotateTimeSec = WallClockSecond();
  if (!rotateTarget) {
    eng::Log::Error("PlayerMotor on '", Owner().Name(), "': rotateTarget is not set; the player cannot look around");
  } else {
    // The player's body is taken to be the pivot's parent; ResetRotation puts the given rotation
    // on it and levels the pivot beneath it.
    player = eng::Handle<eng::SceneObject>(rotateTarget->Parent());
  }
  handSway.Attach(Owner().FindChild("PlayerCamera/HandParent"));
}

// ---------------------------------------------------------------- per frame

void PlayerMotor::OnFrame() {
  if (!PlayGate::Running(GetWorld())) return;
  if (IsPhone()) UpdatePhoneLook();
  else UpdateDesktopLook();
  handSway.Ease();
  CheckFall();
  // characterMove is a distance for this frame, already multiplied by the frame time in Move and
  // JumpC, so it must not be scaled again. It is not cleared here: a walk goes on until something
  // overwrites or resets it.
  if (BodyEnabled()) characterController->Move(characterMove);
}

void PlayerMotor::CheckFall() {
  // During a jump or fall JumpC already controls the height, so those frames are not counted.
  if (!BodyEnabled() || isJumping || characterController->IsGrounded()) return;
  // Not reset on the ground: the sixth off-ground frame since the last fall starts one.
  if (++onGroundCount < kFramesOffGroundToFall) return;
  onGroundCount = 0;
  Fall();
}

bool PlayerMotor::IsPhone() const { return GetWorld().Platform() == eng::DevicePlatform::Phone; }

bool PlayerMotor::BodyEnabled() const {
  const eng::CharacterController* body = characterController.Get();
  return body && body->IsActiveAndEnabled();
}

// ---------------------------------------------------------------- the level

void PlayerMotor::LoadFinished() {
  initFov = kInitFov;
  if (JoyStick* joystick = JoyStick::Instance()) {
    // Both callbacks look the effect up when they run, so they hold no pointer that could outlive
    // it.
    joystick->onPressDown = [] {
      if (PlayerMovementEffect* effect = PlayerMovementEffect::Instance()) effect->Moving();
    };
    joystick->onPressUp = [] {
      if (PlayerMovementEffect* effect = PlayerMovementEffect::Instance()) effect->StopMoving();
    };
  }
  cascade.lerpLv2 = BrumblePlatform::GetLerp(2);
  cascade.lerpLv3 = BrumblePlatform::GetLerp(3);
  cascade.lerpLv4 = BrumblePlatform::GetLerp(4);
}

void PlayerMotor::ResetRotation(const eng::Vector3& rotation) {
  if (eng::SceneObject* p = player.Get()) p->SetEulerAngles(rotation);
  if (eng::SceneObject* pivot = rotateTarget.Get()) pivot->SetLocalEulerAngles({});
  // Zero also arms the tutorial signals again, since Move and Rotate push these sums far below
  // zero once they have signalled.
  rotateAcc = moveAcc = 0.0f;
  // Clamping zero matters only when the limits leave zero out; the sum then starts at the nearest
  // limit.
  accRotationX = ClampAngle(0.0f, minX, maxX);
  accRotationY = ClampAngle(0.0f, minY, maxY);
  cascade.Reset();
  // Read last, after the parent and the pivot have been turned, because it is the world rotation
  // that phone look targets are built on. Taken earlier, it would make the view ease back to the
  // old direction.
  if (const eng::SceneObject* pivot = rotateTarget.Get()) originalRotation = pivot->Rotation();
}

void PlayerMotor::SetCanMove(bool value) {
  canMove = value;
  // A later call with true restores canMove but does not switch the joystick on again.
  if (value) return;
  if (JoyStick* joystick = JoyStick::Instance()) joystick->Disable();
}

// ---------------------------------------------------------------- walking

void PlayerMotor::Move(float x, float y) {
  const float dt = GetWorld().GetTime().DeltaTime();
  const float speed = Config().PlayerSpeed;
  // Only the yaw is used, so looking up or down neither slows the walk nor lifts it off the
  // ground.
  const float yaw = rotateTarget ? rotateTarget->EulerAngles().y : 0.0f;
  // With a speed of 5, y = 1 and a frame of 0.02 s, the step is 0.1 units along the view's
  // heading.
  const eng::Vector3 m = eng::Quaternion::Euler(0.0f, yaw, 0.0f) * eng::Vector3{speed * x * dt, 0.0f, speed * y * dt};
  HandSwing({x * -kStickSway, y * kStickSway});
  characterMove.x = m.x;
  characterMove.z = m.z;
  // Adds up the distance walked until the tutorial signal is sent. The drop to -1000 then fails
  // this test, so the signal goes out once until ResetRotation clears the sum.
  if (moveAcc > -1.0f) {
    moveAcc += std::fabs(m.x) + std::fabs(m.z);
    if (moveAcc >= kMoveSignalAmount) {
      Signal("move");
      moveAcc = -1000.0f;
    }
  }
  if (const PlayerMovementEffect* effect = PlayerMovementEffect::Instance(); effect && effect->IsCrouched()) {
    characterMove.x *= 0.5f;
    characterMove.z *= 0.5f;
  }
  const eng::Vector3 velocity = characterController ? characterController->Velocity() : eng::Vector3{};
  // The slope is the angle of the body's actual motion: a velocity of (3, 3, 0) has a normalized y
  // of about 0.707, which is 45 degrees. The clamp keeps rounding just past 1 from making asin
  // return NaN, and a body at rest counts as level.
  const float slope = velocity.Length() > 0.0f
                          ? std::asin(std::clamp(velocity.Normalized().y, -1.0f, 1.0f)) * eng::math::kRad2Deg
                          : 0.0f;
  const float d = slopeSpeedMultiplier.Evaluate(slope);
  characterMove = characterMove * d;
  // In the air, whatever d has above the threshold is taken off as a share. If the threshold were
  // 0.7, d = 1 would leave 1 - 0.3, or 70 percent, of the move.
  if (d > kAirSpeedFrom && isJumping) characterMove = characterMove * (1.0f - (d - kAirSpeedFrom));
}

// ---------------------------------------------------------------- jumping and falling

void PlayerMotor::Jump() {
  if (isJumping) return;
  // A disabled body is never grounded, so the jump would never end.
  if (!BodyEnabled()) return;
  isJumping = true;
  if (PlayerMovementEffect* effect = PlayerMovementEffect::Instance(); effect && effect->IsCrouched()) effect->Crouch();
  StartRoutine(JumpC(Config().jumpInitialVelocity));
}

void PlayerMotor::Fall() {
  if (isJumping) return;
  isJumping = true;
  // A start speed of zero marks a fall: JumpC then plays no jump sound and leaves the hands as
  // they are.
  StartRoutine(JumpC(0.0f));
}

eng::Routine PlayerMotor::JumpC(float startSpeed) {
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->TurnRunStep(false);
  PlayJumpSound(startSpeed);
  if (startSpeed != 0.0f) HandsIdle();
  float t = 0.0f;
  // The first pass skips both end tests, because a jumping body still stands on the ground and the
  // routine would finish before lifting it.
  for (bool first = true;; first = false) {
    if (!first && !BodyEnabled()) {
      // A body disabled in the air (a scripted scene) never lands: the jump ends here, or it
      // would hold the hands' walk for ever.
      characterMove.y = 0.0f;
      isJumping = false;
      co_return;
    }
    if (!first && characterController && characterController->IsGrounded()) break;
    const float dt = GetWorld().GetTime().DeltaTime();
    // With a start speed of 5, gravity of -10 and frames of 0.02 s, the first step is 0.1 up; the
    // speed reaches zero after 0.5 s and the body then drops faster each frame.
    characterMove.y = (startSpeed + t * gravity) * dt;
    t += dt;
    // The routine resumes after the frame's updates, so the height step set here is used by the
    // next OnFrame.
    co_yield eng::WaitForEndOfFrame{};
  }
  // The last fall speed stays in characterMove.y and keeps the body pressed to the ground.
  PlayJumpSound(startSpeed);
  const JoyStick* joystick = JoyStick::Instance();
  auto* sounds = GetWorld().GetService<ISoundManager>();
  // The step sound was turned off at the start of the routine, so a joystick still held needs it
  // back on.
  if (sounds && joystick && joystick->IsPressing()) sounds->TurnRunStep(true);
  if (startSpeed != 0.0f) HandsIdle();
  isJumping = false;
}

void PlayerMotor::PlayJumpSound(float startSpeed) {
  // JumpC calls this at take-off and again at landing, and each call tests the ground anew, so a
  // jump from metal to another surface plays two different sounds. No ground within the ray's
  // reach means no sound.
  if (startSpeed <= 0.0f) return;
  eng::ColliderHit hit;
  if (!eng::Physics::Raycast(Owner().Position(), eng::Vector3::Down(), hit, kJumpRayLength, mask)) return;
  const bool metal = hit.object && hit.object->CompareTag("metal");
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->Play(metal ? "fx_jump_metal" : "fx_jump_normal");
}

// ---------------------------------------------------------------- touches and drags

void PlayerMotor::OnPressDown() {
  JoyStick* joystick = JoyStick::Instance();
  // The joystick has first claim; a press it takes never starts a look.
  if (canMove && joystick && joystick->PressDown()) return;
  if (!IsRotate(LastTouchPosition(GetWorld()))) return;
  isRotating = true;
  rotateTouchID = CurrentTouchId(GetWorld());
}

bool PlayerMotor::IsRotate(eng::Vector2 touchPosition) const {
  // One finger at a time owns the look; further presses are refused until it lifts.
  if (isRotating) return false;
  const JoyStick* joystick = JoyStick::Instance();
  // Without a dynamic joystick in use, the whole screen is open to the look.
  if (!canMove || !joystick || !joystick->isDynamic) return true;
  // The dynamic joystick owns the left third of the screen.
  if (!(touchPosition.x > static_cast<float>(GetWorld().Screen().width / 3))) return false;
  // Rotate sends the joystick finger's drags through here too. On a screen 900 pixels wide, that
  // finger at x = 350 is past the limit of 300, and only this test keeps it from also turning the
  // view.
  return !(joystick->IsPressing() && joystick->TouchId() == CurrentTouchId(GetWorld()));
}

void PlayerMotor::OnPressUp() {
  // The release of any other finger leaves the look running.
  if (isRotating && rotateTouchID == CurrentTouchId(GetWorld())) isRotating = false;
  if (JoyStick* joystick = JoyStick::Instance()) joystick->PressUp();
}

// Handles one background drag. After scaling, a desktop drag that reaches the cascade limit on
// either axis is not turned, though it still counts toward the tutorial's total.
void PlayerMotor::Rotate(eng::Vector2 delta) {
  // Comes before the look test, because the joystick's finger may be dragging on the background
  // and would otherwise not move the knob.
  if (JoyStick* joystick = JoyStick::Instance()) joystick->OnDrag();
  if (!isRotating || rotateTouchID != CurrentTouchId(GetWorld())) {
    // A drag from a finger that does not own the look is treated as a press, so it can claim the
    // joystick or the look. Its own distance is dropped; turning starts with the next drag.
    OnPressDown();
    return;
  }
  eng::World& world = GetWorld();
  const IPlayerSettings* saved = IPlayerSettings::Of(world);
  if (!saved) return;
  const IWeaponHooks* weapons = IWeaponHooks::Of(world);
  HandSwing(delta);
  // Zooming in slows the turn to match: a 30 degree view against an initial 60 halves the drag.
  eng::Vector2 v = delta * (SceneFieldOfView() / initFov * kDragPerFov);
  const eng::ScreenInfo& screen = world.Screen();
  v = {BrumblePlatform::GetAdapterScreen(v.x, screen.width, screen.height),
       BrumblePlatform::GetAdapterScreen(v.y, screen.width, screen.height)};
  // A setting of 0 gives a factor of 0.6, 0.5 gives 1.0 and 1 gives 1.4, so even the value 0 still
  // turns the view.
  v *= (saved->Sensitive() + 0.5f) * 0.8f + 0.2f;
  if (weapons && weapons->IsLockEnemy()) v *= Config().lockEnemyRotateFactor;
  lastRotateTimeSec = WallClockSecond();
  // On a phone the look reads the finger itself (UpdateSmoothMouseLook).
  if (!IsPhone() && std::fabs(v.x) < kCascadeDropAbove && std::fabs(v.y) < kCascadeDropAbove) cascade.Add({-v.y, v.x});
  // Works like the sum in Move: once both signals are sent, the large negative value blocks
  // repeats until ResetRotation.
  if (rotateAcc > -1.0f) {
    rotateAcc += std::fabs(v.x) + std::fabs(v.y);
    if (rotateAcc > kRotateSignalAmount) {
      Signal("rotate");
      Signal("btn_shoot");
      rotateAcc = -10000.0f;
    }
  }
}

void PlayerMotor::DoRotate(float x, float y) {
  // Takes pitch and yaw straight in degrees, without the scaling that Rotate applies, and does
  // nothing on a phone.
  if (!IsPhone()) cascade.Add({x, y});
}

// ---------------------------------------------------------------- the look

void PlayerMotor::UpdatePhoneLook() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  const int touches = input ? input->TouchCount() : 0;
  if (touches == 0) {
    UpdateSmoothMouseLook(0);   // only eases toward the target
    return;
  }
  if (!isRotating) return;
  // A touch's index can change when other fingers lift, so the look finger is found by its id on
  // every frame.
  for (int i = 0; i < touches; ++i)
    if (input->GetTouch(i).fingerId == rotateTouchID) UpdateSmoothMouseLook(i);
}

void PlayerMotor::UpdateSmoothMouseLook(int touchIndex) {
  eng::World& world = GetWorld();
  const eng::Time& time = world.GetTime();
  eng::SceneObject* pivot = rotateTarget.Get();
  const eng::Camera* camera = SmoothLook::SceneCamera();
  // EaseTowards divides by the time scale, so a stopped clock has to leave before that.
  if (!pivot || !camera || time.TimeScale() <= 0.0f || time.DeltaTime() <= 0.0f) return;
  const IPlayerSettings* saved = IPlayerSettings::Of(world);
  if (!saved) return;
  float s = saved->DefaultSensitive() * saved->SentiveFactor();
  if (const IWeaponHooks* weapons = IWeaponHooks::Of(world); weapons && weapons->IsLockEnemy())
    s *= Config().lockEnemyRotateFactor;
  s *= kPhoneLookScale;
  if (const auto d = SmoothLook::MovedDelta(eng::Input::Of(world), touchIndex)) {
    const float perPixel = time.TimeScale() * s * camera->fieldOfView * SmoothLook::kPerFovDegree;
    accRotationX += perPixel * d->x;
    accRotationY += perPixel * d->y;
  }
  // The sums themselves are limited, not just the target, so a finger pushed past a limit turns
  // the view back as soon as it reverses.
  accRotationX = ClampAngle(accRotationX, minX, maxX);
  accRotationY = ClampAngle(accRotationY, minY, maxY);
  SmoothLook::EaseTowards(*pivot, SmoothLook::Target(originalRotation, accRotationX, accRotationY), smoothSpeed, time);
}

void PlayerMotor::UpdateDesktopLook() {
  eng::SceneObject* pivot = rotateTarget.Get();
  if (!pivot) return;
  const eng::Time& time = GetWorld().GetTime();
  // OnFrame's gate keeps the time scale above zero for this division. With a smoothSpeed of 0.25,
  // a 1/60 s frame at time scale 1 turns a quarter of the first stage: 2 of 8 degrees.
  const eng::Vector2 turn = cascade.Advance(smoothSpeed * time.SmoothDeltaTime() * 60.0f / time.TimeScale());
  // Yaw about the pivot's own up, keeping its pitch and roll; then pitch about its own right,
  // keeping the new yaw. The desktop look has no pitch limit.
  const eng::Vector3 before = pivot->EulerAngles();
  pivot->Rotate({0.0f, turn.y, 0.0f}, eng::Space::Self);
  const eng::Vector3 yawed{before.x, pivot->EulerAngles().y, before.z};
  pivot->SetEulerAngles(yawed);
  pivot->Rotate({turn.x, 0.0f, 0.0f}, eng::Space::Self);
  pivot->SetEulerAngles({pivot->EulerAngles().x, yawed.y, yawed.z});
}

float PlayerMotor::SceneFieldOfView() const {
  const eng::Camera* camera = SmoothLook::SceneCamera();
  // Falling back to initFov makes the zoom ratio in Rotate exactly 1.
  return camera ? camera->fieldOfView : initFov;
}

// ---------------------------------------------------------------- small helpers

void PlayerMotor::HandsIdle() {
  if (IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld())) weapons->HandsIdle();
}

void PlayerMotor::HandSwing(eng::Vector2 delta) {
  const IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld());
  // Without weapon hooks the hands still sway; only a weapon that asks for still hands stops it.
  if (!weapons || !weapons->HoldsHandsStill()) handSway.Swing(delta);
}

bool PlayerMotor::CanBeHit() const { return WallClockSecond() - lastRotateTimeSec > 1; }

float PlayerMotor::ClampAngle(float angle, float min, float max) { return SmoothLook::ClampAngle(angle, min, max); }

int PlayerMotor::WallClockSecond() const {
  return static_cast<int>(GetWorld().Clock().UtcSeconds() % 60);
}

void PlayerMotor::Signal(const char* name) {
  // With no tutorial service the signal is dropped, so callers need no check of their own.
  if (auto* tutorial = GetWorld().GetService<IPlayingTutorial>()) tutorial->Signal(name);
}

}  // namespace qJ
