#pragma once
#include "data/model/ISettingStore.h"

namespace Database {

struct ModelContext;

// The player's settings: sound, notifications, music, joystick mode and look sensitivity.
class GXSetting : public ISettingStore {
 public:
  static constexpr const char* KEY_SFX = "KEY_SFX";
  static constexpr const char* KEY_NOTIFICATIONS = "KEY_NOTIFICATIONS";
  static constexpr const char* KEY_MUSIC = "KEY_MUSIC";
  static constexpr const char* KEY_STATIC_JOYSTICK = "KEY_STATIC_JOYSTICK";
  static constexpr const char* KEY_SENSITIVE = "KEY_SENSITIVE";

  explicit GXSetting(const ModelContext& context) : context_(context) {}

  // --- switches (stored 1 or 0, on when above 0; each change saved at once) ---
  bool ToggleSfx() const override;
  void SetToggleSfx(bool value) override;
  bool ToggleNotification() const override;
  void SetToggleNotification(bool value) override;  // also tells the host
  bool ToggleMusic() const override;
  void SetToggleMusic(bool value) override;
  bool ToggleStaticJoystick() const override;  // fixed joystick
  void SetToggleStaticJoystick(bool value) override;

  // --- look sensitivity: the slider's position, 0 to 1, saved at once ---
  float Sensitive() const override;
  void SetSensitive(float value) override;

  // --- first run ---
  void NewUser();

 private:
  bool Flag(const char* key) const;
  void SetFlag(const char* key, bool value);

  const ModelContext& context_;
};

}  // namespace Database
