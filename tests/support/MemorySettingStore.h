#pragma once
#include "data/model/ISettingStore.h"

namespace Database {

// A test double of the saved settings: kept in memory only, starting at the first-run values,
// for worlds the tests build without a saved model.
class MemorySettingStore final : public ISettingStore {
 public:
  bool sfx = true;             // sound effects on
  bool music = true;           // music on
  bool notification = true;    // notifications on
  bool staticJoystick = false; // floating joystick
  float sensitive = 0.5f;      // slider in the middle

  bool ToggleSfx() const override { return sfx; }
  void SetToggleSfx(bool value) override { sfx = value; }
  bool ToggleMusic() const override { return music; }
  void SetToggleMusic(bool value) override { music = value; }
  bool ToggleNotification() const override { return notification; }
  void SetToggleNotification(bool value) override { notification = value; }
  bool ToggleStaticJoystick() const override { return staticJoystick; }
  void SetToggleStaticJoystick(bool value) override { staticJoystick = value; }
  float Sensitive() const override { return sensitive; }
  void SetSensitive(float value) override { sensitive = value; }
};

}  // namespace Database
