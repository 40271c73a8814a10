/*
 * Turns one owned touch, or the held keys, into calls to the motor's Move. PressDown claims a
 * touch and stores its id, OnDrag records where that finger is, and OnFrame turns the distance
 * from the press point into a knob offset and a walk; PressUp from the same finger ends this
 * through Hide. While no touch is held, OnFrame polls the keys instead, so isPressing decides
 * which source drives the motor.
 */
#include "player/input/JoyStick.h"

#include <algorithm>

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "player/hooks/IWeaponHooks.h"
#include "player/motor/PlayGate.h"
#include "player/motor/PlayerMotor.h"
#include "player/motor/PlayerMovementEffect.h"
#include "player/seams/ISoundManager.h"

namespace qJ {
namespace {

float MaxMoveSpeed() { return Database::GlobalConfig::Instance().maxMoveSpeed; }

void ResetMotorMove() {
  if (PlayerMotor* motor = PlayerMotor::Instance()) motor->ResetMove();
}

bool MotorJumping() {
  const PlayerMotor* motor = PlayerMotor::Instance();
  return motor && motor->IsJumping();
}

}  // namespace

void JoyStick::OnCreate() {
  SingletonBehaviour::OnCreate();
  if (!bg) bg = eng::Handle<eng::SceneObject>(&Owner());
  if (eng::SceneObject* parent = bg->Parent()) bgAnchor = eng::Handle<eng::UIAnchor>(parent->GetComponent<eng::UIAnchor>());
  if (eng::UIAnchor* anchor = bgAnchor.Get()) {
    anchor->side = eng::UIAnchor::Side::BottomLeft;
    joyStickOriginPos = anchor->relativeOffset;
  } else {
    eng::Log::Error("JoyStick on '", Owner().Name(), "': the ring's parent has no UIAnchor; the joystick stays where it is");
  }
  bgSprite = eng::Handle<eng::UISprite>(bg->GetComponent<eng::UISprite>());
  if (thumb) {
    thumbSprite = eng::Handle<eng::UISprite>(thumb->GetComponent<eng::UISprite>());
    thumbAnchor = eng::Handle<eng::UIAnchor>(thumb->GetComponent<eng::UIAnchor>());
  }
  if (eng::UIAnchor* anchor = thumbAnchor.Get()) {
    anchor->side = eng::UIAnchor::Side::Center;
    // SetKnob only stores an offset, so this anchor has to apply itself again each frame for the
    // knob to move.
    anchor->runOnlyOnce = false;
  }
  // The callbacks capture a handle and test it, not a bare this, so an event that comes after the
  // joystick is gone does nothing.
  eng::Handle<JoyStick> self(this);
  eng::UIEventListener& ring = eng::UIEventListener::Get(*bg);
  ring.onPress.Add([self](eng::SceneObject&, bool pressed) {
    if (!self) return;
    if (pressed) self->PressDown();
    else self->PressUp();
  });
  ring.onDrag.Add([self](eng::SceneObject&, eng::Vector2) {
    if (self) self->OnDrag();
  });
}

void JoyStick::OnFirstFrame() { PressUp(); }

void JoyStick::OnFrame() {
  if (!PlayGate::LoadingFinished()) return;
  if (!isPressing) {
    DriveWithKeys();
    return;
  }
  if (isEnable) DriveWithThumb();
}

void JoyStick::DriveWithKeys() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  if (!input) return;
  PlayerMotor* motor = PlayerMotor::Instance();
  const float m = MaxMoveSpeed();
  // On the frame a key goes down only its flag is set; moving starts on the next frame. Move
  // replaces the motor's x and z instead of adding to them, so with W and D held, D's (m, 0)
  // overwrites W's (0, m).
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const eng::KeyCode key = kKeys[i].key;
    if (input->GetKeyDown(key)) keyHeld[i] = true;
    else if (input->GetKeyUp(key)) keyHeld[i] = false;
    else if (keyHeld[i] && motor) motor->Move(kKeys[i].direction.x * m, kKeys[i].direction.y * m);
  }
  PlayerMovementEffect* effect = PlayerMovementEffect::Instance();
  if (std::any_of(keyHeld.begin(), keyHeld.end(), [](bool held) { return held; })) {
    isAnyKeyDown = true;
    if (effect) effect->Moving();
    StartRunning();
    return;
  }
  // The stop work below runs once, on the first frame with no key held, not on every idle frame.
  if (!isAnyKeyDown) return;
  isAnyKeyDown = false;
  ResetMotorMove();
  if (effect) effect->StopMoving();
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->TurnRunStep(false);
  if (IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld())) weapons->HandsIdle();
}

void JoyStick::DriveWithThumb() {
  const eng::UISprite* knob = thumbSprite.Get();
  if (!knob || knob->Width() <= 0 || knob->Height() <= 0) return;
  // With a knob 100 pixels wide, a finger 40 pixels to the right gives d = 40 / 100 * 0.5 = 0.2.
  // If m were 0.25, the knob would sit at 0.2 while the motor got 0.25; at 80 pixels d is 0.4 and
  // the knob stops at 0.25.
  const eng::Vector2 travel = lastTouchPosition - originPos;
  const eng::Vector2 d{travel.x / knob->Width() * kKnobScale, travel.y / knob->Height() * kKnobScale};
  const float length = d.Length();
  // Without travel there is no direction, and the division below would be by zero.
  if (length <= 0.0f) return;
  const float m = MaxMoveSpeed();
  const eng::Vector2 full = d * (m / length);
  SetKnob(length <= m ? d : full);
  // Any deflection walks at full speed in the thumb's direction.
  if (PlayerMotor* motor = PlayerMotor::Instance()) motor->Move(full.x, full.y);
  StartRunning();
}

void JoyStick::StartRunning() {
  auto* sounds = GetWorld().GetService<ISoundManager>();
  // This runs on every walking frame, so without the jump test it would switch the step sound back
  // on right after the motor's jump routine had turned it off.
  if (sounds && !MotorJumping()) sounds->TurnRunStep(true, 1.0f);
  if (IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld())) weapons->HandsWalk();
}

bool JoyStick::PressDown() {
  // A joystick already held refuses further presses, so a second finger cannot take it over.
  if (!isEnable || isPressing || !Owner().ActiveInHierarchy()) return false;
  const eng::UISystem* ui = eng::UISystem::Of(GetWorld());
  if (!ui) return false;
  const eng::Vector2 p = ui->LastTouchPosition();
  const eng::ScreenInfo& screen = GetWorld().Screen();
  // The third is an integer division: on a screen 1000 pixels wide the limit is 333, so x = 332 is
  // taken and x = 333 is not.
  if (isDynamic ? !(p.x < static_cast<float>(screen.width / 3)) : ui->HoveredObject() != &Owner()) return false;
  ResetMotorMove();
  if (onPressDown) onPressDown();
  originPos = lastTouchPosition = p;
  touchID = ui->CurrentTouchId();
  // The touch is in pixels and the anchor offset in screen fractions: (200, 150) on a 1000 by 600
  // screen becomes (0.2, 0.25).
  if (isDynamic) SetBgOffset({p.x / screen.width, p.y / screen.height}, true);
  else SetBgOffset(joyStickOriginPos, false);
  // The knob is centred on the ring, so it is placed only after the ring has moved.
  if (eng::UIAnchor* anchor = thumbAnchor.Get()) anchor->Apply();
  ShowSprites(true);
  SetRingActive(true);
  isPressing = true;
  return true;
}

bool JoyStick::PressUp() {
  const eng::UISystem* ui = eng::UISystem::Of(GetWorld());
  // The motor passes on every background release, so the id test keeps another finger's release
  // from ending the walk.
  if (!isEnable || !ui || touchID != ui->CurrentTouchId()) return false;
  if (onPressUp) onPressUp();
  Hide();
  ResetMotorMove();
  return true;
}

void JoyStick::OnDrag() {
  const eng::UISystem* ui = eng::UISystem::Of(GetWorld());
  if (!isEnable || !isPressing || !ui || ui->CurrentTouchId() != touchID) return;
  lastTouchPosition = ui->LastTouchPosition();
}

void JoyStick::Hide() {
  // Makes a repeated call harmless: without a held touch, the hands and the step sound are left
  // alone.
  if (!isPressing) return;
  isPressing = false;
  if (IWeaponHooks* weapons = IWeaponHooks::Of(GetWorld())) weapons->HandsIdle();
  SetKnob({});
  if (eng::UIAnchor* anchor = bgAnchor.Get()) {
    anchor->relativeOffset = joyStickOriginPos;
    anchor->Apply();
  }
  if (isHide) ShowSprites(false);
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->TurnRunStep(false);
}

void JoyStick::Disable() {
  isEnable = false;
  SetRingActive(false);
  Hide();
}

void JoyStick::ResetPosition() {
  if (eng::UIAnchor* anchor = bgAnchor.Get()) {
    anchor->relativeOffset = joyStickOriginPos;
    anchor->Apply();
  }
}

void JoyStick::SetJoyStickOriginPos(eng::Vector2 position) {
  joyStickOriginPos = position;
  ResetPosition();
}

void JoyStick::SetBgOffset(eng::Vector2 offset, bool everyFrame) {
  eng::UIAnchor* anchor = bgAnchor.Get();
  if (!anchor) return;
  anchor->relativeOffset = offset;
  anchor->runOnlyOnce = !everyFrame;
  anchor->SetEnabled(true);
  anchor->Apply();
}

void JoyStick::SetKnob(eng::Vector2 offset) {
  if (eng::UIAnchor* anchor = thumbAnchor.Get()) anchor->relativeOffset = offset;
}

void JoyStick::ShowSprites(bool shown) {
  for (eng::UISprite* sprite : {bgSprite.Get(), thumbSprite.Get()})
    if (sprite) sprite->SetEnabled(shown);
}

void JoyStick::SetRingActive(bool active) {
  if (!bg) return;
  bg->ForEachDescendant([active](eng::SceneObject& o) { o.SetActive(active); });
}

}  // namespace qJ
