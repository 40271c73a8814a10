#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class SceneObject;
class UIEventListener;
}  // namespace eng

namespace qJ {

class FireButtonHandler;

// Reads the HUD's fire button (press, release, drag) and the F and R keys, and while the fire
// input is held tells the handler once a frame. Fire and reload input is ignored while the game
// is paused (time scale 0). On the fire button, with FireButtonHandler.
class FireButtonListener : public SingletonBehaviour<FireButtonListener> {
 public:
  // --- fields ---
  eng::Handle<FireButtonHandler> fireButtonHandler;  // the handler on the same object
  bool isPressed = false;                            // fire input held (button or F)
  bool pressing = false;                             // PressDown ran since the last PressUp
  eng::Handle<eng::UIEventListener> bgl;             // the button's pointer events
  bool isShooted = false;                            // a shot since the last press
  static bool isDragging;  // a fire-button drag is being passed to the look (main thread only)

  template <class S>
  static void Describe(S&) {}

  // --- operations ---
  void OnPressDownBtnFire(eng::SceneObject& go, bool pressed);
  void OnButtonFireDrag(eng::SceneObject& go, eng::Vector2 delta);
  void StopFire(bool smoke);
  void StopPress() { isPressed = false; }
  void AimZoomValueChange(float value);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool IsPaused() const;  // the time scale is 0
};

}  // namespace qJ
