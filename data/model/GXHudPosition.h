#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace eng {
class PreferenceStore;
}

namespace Database {

// The player's layout of the movable HUD controls: per control key K two floats, K + "_x" and
// K + "_y", the offset from the control's anchor in fractions of the screen width and height.
class GXHudPosition {
 public:
  static constexpr const char* KEY_POS_AIM = "KEY_POS_AIM";
  static constexpr const char* KEY_POS_CROUCH = "KEY_POS_CROUCH";
  static constexpr const char* KEY_POS_GRENADE = "KEY_POS_GRENADE";
  static constexpr const char* KEY_POS_HEALTHKIT = "KEY_POS_HEALTHKIT";
  static constexpr const char* KEY_POS_JOYSTICK = "KEY_POS_JOYSTICK";
  static constexpr const char* KEY_POS_JUMP = "KEY_POS_JUMP";
  static constexpr const char* KEY_POS_RADAR = "KEY_POS_RADAR";
  static constexpr const char* KEY_POS_RELOAD = "KEY_POS_RELOAD";
  static constexpr const char* KEY_POS_SHOOT = "KEY_POS_SHOOT";
  static constexpr const char* KEY_POS_SWITCH_GUN = "KEY_POS_SWITCH_GUN";

  static constexpr float xx = 0.94f;  // x of the four right-hand controls
  struct Default {
    const char* key;
    eng::Vector2 position;
  };
  // First-run layout, in the order it is written.
  static constexpr std::array<Default, 10> kDefaults{{
      {KEY_POS_AIM, {xx, 0.10625f}},
      {KEY_POS_CROUCH, {0.05f, 0.09f}},
      {KEY_POS_GRENADE, {xx, 0.7354167f}},
      {KEY_POS_HEALTHKIT, {xx, 0.58125f}},
      {KEY_POS_JOYSTICK, {0.17f, 0.1958333f}},
      {KEY_POS_JUMP, {xx, 0.38f}},
      {KEY_POS_RADAR, {0.1f, 0.76f}},
      {KEY_POS_RELOAD, {0.736875f, 0.08854166f}},
      {KEY_POS_SHOOT, {0.81625f, 0.2895833f}},
      {KEY_POS_SWITCH_GUN, {0.63f, 0.1f}},
  }};

  explicit GXHudPosition(eng::PreferenceStore& prefs) : prefs_(prefs) {}

  // --- by key (a key never written reads as (0, 0)) ---
  eng::Vector2 GetPrefV2(std::string_view key) const;
  void SetPrefV2(std::string_view key, eng::Vector2 value);

  // --- by control (each getter and setter goes through its key) ---
  eng::Vector2 Aim() const { return GetPrefV2(KEY_POS_AIM); }
  void SetAim(eng::Vector2 value) { SetPrefV2(KEY_POS_AIM, value); }
  eng::Vector2 Crouch() const { return GetPrefV2(KEY_POS_CROUCH); }
  void SetCrouch(eng::Vector2 value) { SetPrefV2(KEY_POS_CROUCH, value); }
  eng::Vector2 Grenade() const { return GetPrefV2(KEY_POS_GRENADE); }
  void SetGrenade(eng::Vector2 value) { SetPrefV2(KEY_POS_GRENADE, value); }
  eng::Vector2 HealthKit() const { return GetPrefV2(KEY_POS_HEALTHKIT); }
  void SetHealthKit(eng::Vector2 value) { SetPrefV2(KEY_POS_HEALTHKIT, value); }
  eng::Vector2 JoyStick() const { return GetPrefV2(KEY_POS_JOYSTICK); }
  void SetJoyStick(eng::Vector2 value) { SetPrefV2(KEY_POS_JOYSTICK, value); }
  eng::Vector2 Jump() const { return GetPrefV2(KEY_POS_JUMP); }
  void SetJump(eng::Vector2 value) { SetPrefV2(KEY_POS_JUMP, value); }
  eng::Vector2 Radar() const { return GetPrefV2(KEY_POS_RADAR); }
  void SetRadar(eng::Vector2 value) { SetPrefV2(KEY_POS_RADAR, value); }
  eng::Vector2 Reload() const { return GetPrefV2(KEY_POS_RELOAD); }
  void SetReload(eng::Vector2 value) { SetPrefV2(KEY_POS_RELOAD, value); }
  eng::Vector2 Shoot() const { return GetPrefV2(KEY_POS_SHOOT); }
  void SetShoot(eng::Vector2 value) { SetPrefV2(KEY_POS_SHOOT, value); }
  eng::Vector2 SwitchGun() const { return GetPrefV2(KEY_POS_SWITCH_GUN); }
  void SetSwitchGun(eng::Vector2 value) { SetPrefV2(KEY_POS_SWITCH_GUN, value); }

  // Writes the layout to disk now (the sets alone wait for the saved model's next save).
  void Save();

  // --- first run ---
  void NewUser();

 private:
  static std::string XKey(std::string_view key) { return std::string(key) + "_x"; }
  static std::string YKey(std::string_view key) { return std::string(key) + "_y"; }

  eng::PreferenceStore& prefs_;
};

}  // namespace Database
