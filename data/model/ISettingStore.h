#pragma once

namespace eng {
class World;
}

namespace Database {

// The player's saved settings as the sound service and the settings handlers use them. The
// saved model's settings (GXSetting) are the implementation: the game installs them as this
// world service at start-up, before any scene loads. Tests without a saved model install a
// store of their own.
class ISettingStore {
 public:
  virtual ~ISettingStore() = default;

  // --- switches
  virtual bool ToggleSfx() const = 0;                      // sound effects audible
  virtual void SetToggleSfx(bool value) = 0;
  virtual bool ToggleMusic() const = 0;                    // music audible
  virtual void SetToggleMusic(bool value) = 0;
  virtual bool ToggleNotification() const = 0;            // local notifications wanted
  virtual void SetToggleNotification(bool value) = 0;     // the saved model also tells the host
  virtual bool ToggleStaticJoystick() const = 0;          // joystick fixed in place
  virtual void SetToggleStaticJoystick(bool value) = 0;

  // --- look sensitivity: the slider's position, 0 to 1
  virtual float Sensitive() const = 0;
  virtual void SetSensitive(float value) = 0;

  // The world's saved settings; none, with an error naming `reader`, in a world the game did not
  // boot (there is nothing to read or store the settings in, so they are neither).
  static ISettingStore* Of(eng::World& world, const char* reader);
};

}  // namespace Database
