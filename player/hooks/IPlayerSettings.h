#pragma once
#include "engine/math/Vector2.h"
#include "framework/singleton/BootService.h"

namespace qJ {

// The player's saved settings as the motor and the hit points read them. The boot installs the
// run's saved model behind it as a world service (SavedPlayerSettings; its accessors carry the
// names in the comments); tests install doubles.
class IPlayerSettings {
 public:
  virtual ~IPlayerSettings() = default;

  // The world's settings; none, with a logged error, in a world the boot did not set up.
  static IPlayerSettings* Of(eng::World& world) {
    return BootService<IPlayerSettings>(world, "saved player settings");
  }

  // --- look sensitivity
  virtual float Sensitive() const = 0;          // GXSetting::Sensitive: the slider, 0 to 1
  virtual float SentiveFactor() const = 0;      // SettingManager::sentiveFactor: the slider through the curve
  virtual float DefaultSensitive() const = 0;   // the controller's version setting: base sensitivity

  // --- joystick
  virtual bool ToggleStaticJoystick() const = 0;   // GXSetting::ToggleStaticJoystick: fixed in place
  virtual eng::Vector2 JoyStickPosition() const = 0;  // GXHudPosition::JoyStick: rest offset, screen fractions

  // --- one-shot counters
  // GXOneShot::TutorUseHealthKitCount: the player's entries into the red zone (the med-kit hint).
  virtual int TutorUseHealthKitCount() const = 0;
  virtual void SetTutorUseHealthKitCount(int value) = 0;
};

}  // namespace qJ
