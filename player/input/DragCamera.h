#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "player/motor/PlayerMotor.h"

namespace eng {
class SceneObject;
}

namespace qJ {

// On the HUD's full-screen background widget: its presses and drags become the motor's look
// (and reach the dynamic joystick through the motor).
class DragCamera : public eng::Component {
 public:
  template <class S>
  static void Describe(S&) {}

  // The player's motor (GlobalReference player), found on first need and kept.
  PlayerMotor* GetMotor();

  void OnPressBackground(eng::SceneObject& object, bool pressed);
  // Ignored while the fire button is being dragged.
  void OnDragBackground(eng::SceneObject& object, eng::Vector2 delta);

 protected:
  // Adds the two handlers to the background's listener, beside any others.
  void OnFirstFrame() override;

 private:
  eng::Handle<PlayerMotor> motor;
};

}  // namespace qJ
