#pragma once
#include "engine/math/Vector2.h"

namespace eng {
class World;
}

namespace qJ {

// The player's saved settings as the motor and the joystick read them. The saved model fills
// this seam as a world service (its accessors carry the names in the comments); until a world
// has one, MemoryPlayerSettings stands in with the first-run values.
class IPlayerSettings {
 public:
  virtual ~IPlayerSettings() = default;

  // The world's settings; the in-memory first-run values when none is installed.
  static IPlayerSettings& Of(eng::World& world);

  // --- look sensitivity
  virtual float Sensitive() const = 0;          // GXSetting::Sensitive: the slider, 0 to 1
  virtual float SentiveFactor() const = 0;      // SettingManager::sentiveFactor: the slider through the curve
  virtual float DefaultSensitive() const = 0;   // the controller's version setting: base sensitivity

  // --- joystick
  virtual bool ToggleStaticJoystick() const = 0;   // GXSetting::ToggleStaticJoystick: fixed in place
  virtual eng::Vector2 JoyStickPosition() const = 0;  // GXHudPosition::JoyStick: rest offset, screen fractions

  // --- one-shot counters
  // GXOneShot::TutorUseHealthKitCount: the player's entries into the red zone (the med-kit hint).
  virtual int TutorUseHealthKitCount() const { return 0; }
  virtual void SetTutorUseHealthKitCount(int /*value*/) {}
};

}  // namespace qJ
