#pragma once
#include <array>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UISprite.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The movement joystick of the HUD, on its ring object (`bg`, which carries the ring's hit
// area), below an anchored parent that places the whole joystick; the knob (`thumb`) is anchored
// to the ring's centre. Fixed, it rests at its origin and takes presses on the ring; dynamic, it
// appears under any thumb that lands in the left third of the screen. Held, it walks the player
// at full speed toward the thumb; not held, the keys W, S, D and A walk instead.
//
// The ring's drags reach OnDrag through the ring's own listener, and the background's through
// the motor's Rotate, so the knob follows the finger whichever object took the press.
class JoyStick : public SingletonBehaviour<JoyStick> {
 public:
  using OnPressDown = std::function<void()>;
  using OnPressUp = std::function<void()>;

  OnPressDown onPressDown;          // a press was taken (the motor sets the movement effect's Moving)
  OnPressUp onPressUp;              // the joystick's finger lifted (StopMoving)
  bool isDynamic = true;            // appears under the thumb; false: fixed at its origin
  bool isHide = false;              // hide both sprites while released
  eng::Handle<eng::SceneObject> bg;     // the ring; this component's object when not set
  eng::Handle<eng::SceneObject> thumb;  // the knob, with its anchor

  static constexpr int kNoTouch = -10000;   // TouchId while released
  static constexpr float kKnobScale = 0.5f; // knob offset per thumb-sprite width of finger travel

  template <class S>
  static void Describe(S& s) {
    s.Field("isDynamic", &JoyStick::isDynamic).Field("isHide", &JoyStick::isHide);
    s.Field("bg", &JoyStick::bg).Field("thumb", &JoyStick::thumb);
  }

  // --- state
  bool IsPressing() const { return isPressing; }
  bool IsEnabled() const { return isEnable; }
  int TouchId() const { return isPressing ? touchID : kNoTouch; }
  eng::Vector2 JoyStickOriginPos() const { return joyStickOriginPos; }
  // Stores the rest position (screen fractions) and moves the joystick there at once.
  void SetJoyStickOriginPos(eng::Vector2 position);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 public:
  // --- the touch that owns the joystick (the widget kit's current touch)
  // Takes the current press when enabled, released and active, and the touch lies where this
  // mode allows; true when taken.
  bool PressDown();
  // Releases when the current touch is the joystick's finger; true when released.
  bool PressUp();
  // Follows the joystick's finger when the current touch is it.
  void OnDrag();
  // Releases a held joystick back to its rest.
  void Hide();
  // Stops taking input for the rest of the scene and hides the ring.
  void Disable();
  void ResetPosition();

 private:
  // Walks by the keys held (no touch holds the joystick).
  void DriveWithKeys();
  // Walks toward the thumb and puts the knob there.
  void DriveWithThumb();
  void SetBgOffset(eng::Vector2 offset, bool everyFrame);
  void SetKnob(eng::Vector2 offset);
  void ShowSprites(bool shown);
  void SetRingActive(bool active);
  void StartRunning();

  // Keys in the order they are read: of two held keys the later one sets the frame's move.
  struct KeyBinding {
    eng::KeyCode key;
    eng::Vector2 direction;   // x sideways, y forward
  };
  static constexpr std::array<KeyBinding, 4> kKeys{{
      {eng::KeyCode::W, {0, 1}}, {eng::KeyCode::S, {0, -1}}, {eng::KeyCode::D, {1, 0}}, {eng::KeyCode::A, {-1, 0}}}};

  eng::Handle<eng::UISprite> bgSprite;
  eng::Handle<eng::UISprite> thumbSprite;
  eng::Handle<eng::UIAnchor> bgAnchor;      // on the ring's parent: places the joystick
  eng::Handle<eng::UIAnchor> thumbAnchor;   // places the knob on the ring
  eng::Vector2 joyStickOriginPos;           // rest offset, screen fractions
  eng::Vector2 originPos;                   // where the press began, pixels
  eng::Vector2 lastTouchPosition;           // the finger now, pixels
  int touchID = 0;
  bool isPressing = false;
  bool isEnable = true;
  std::array<bool, kKeys.size()> keyHeld{};   // by kKeys: up (W), down (S), right (D), left (A)
  bool isAnyKeyDown = false;                  // a key was held last frame
};

}  // namespace qJ
