#pragma once

namespace Database {

// The scene's movement joystick as the settings handlers switch it; the player's module offers
// it as a world service. Without one, or while the scene has no joystick, nothing changes.
class IJoystickMode {
 public:
  virtual ~IJoystickMode() = default;
  // true: the joystick appears under the thumb; false: it stays at its home position.
  virtual void SetDynamic(bool isDynamic) = 0;
};

}  // namespace Database
