#pragma once
#include "framework/singleton/SingletonScript.h"

namespace Database {

class ISettingStore;

// The handlers behind the music, effects, joystick, notification and look-sensitivity controls
// of the pause and settings screens: each stores the control's new value in the saved settings
// at once, applies it and reports it to analytics. Made on first use as "_SettingManager".
class SettingManager : public qJ::SingletonScript<SettingManager> {
 public:
  float sentiveFactor = 1.0f;     // look-sensitivity multiplier of the player motor
  bool isStaticJoystick = false;  // the stored static-joystick switch

 protected:
  // Takes the stored sensitivity (through the tuning curve) and joystick switch.
  void OnFirstFrame() override;

 public:
  // --- Control handlers: the screens pass the value their toggle or slider changed to
  // Slider position 0 to 1; the factor is the tuning values' sensitivity curve at it.
  void OnTouchSensitivityChange(float value);
  // Music on or off now, when the scene has a sound service.
  void OnMusicChange(bool value);
  // Effects on or off now, when the scene has a sound service.
  void OnSfxChange(bool value);
  // true fixes the joystick in place (when the scene has one).
  void OnJoystickChange(bool value);
  void OnNotificationChange(bool value);

  // The sensitivity curve of the tuning values at a slider position.
  static float SensitiveFactor(float slider);

 private:
  ISettingStore* Settings() const;
  void Report(const char* control) const;
};

}  // namespace Database
