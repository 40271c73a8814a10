/*
 * Applies, stores and reports each change made on the settings controls. Sound service, joystick,
 * store and analytics are looked up per call and skipped when absent, so a handler still does the
 * rest of its work.
 */
#include "data/sound/SettingManager.h"

#include "data/config/GlobalConfig.h"
#include "data/model/ISettingStore.h"
#include "data/sound/IJoystickMode.h"
#include "data/sound/ISettingAnalytics.h"
#include "data/sound/SoundManager.h"

namespace Database {

// Without a store, both fields keep their defaults, a factor of 1 and a joystick that is not
// static.
void SettingManager::OnFirstFrame() {
  if (const ISettingStore* saved = Settings()) {
    sentiveFactor = SensitiveFactor(saved->Sensitive());
    isStaticJoystick = saved->ToggleStaticJoystick();
  }
}

void SettingManager::OnTouchSensitivityChange(float value) {
  // The raw slider position is stored, not the factor, because OnFirstFrame runs the stored value
  // through the curve again.
  if (ISettingStore* saved = Settings()) saved->SetSensitive(value);
  sentiveFactor = SensitiveFactor(value);
  Report("Sensitivity");
}

void SettingManager::OnMusicChange(bool value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SettingBgm(value);
  if (ISettingStore* saved = Settings()) saved->SetToggleMusic(value);
  Report("Music");
}

void SettingManager::OnSfxChange(bool value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SettingSfx(value);
  if (ISettingStore* saved = Settings()) saved->SetToggleSfx(value);
  Report("Sfx");
}

void SettingManager::OnJoystickChange(bool value) {
  // Inverted because the control says "static" while the service asks for "dynamic".
  if (auto* joystick = GetWorld().GetService<IJoystickMode>()) joystick->SetDynamic(!value);
  if (ISettingStore* saved = Settings()) saved->SetToggleStaticJoystick(value);
  isStaticJoystick = value;
  Report("Joystick");
}

void SettingManager::OnNotificationChange(bool value) {
  if (ISettingStore* saved = Settings()) saved->SetToggleNotification(value);
  Report("Notification");
}

float SettingManager::SensitiveFactor(float slider) { return GlobalConfig::Instance().sensitiveCurve.Evaluate(slider); }

ISettingStore* SettingManager::Settings() const {
  return ISettingStore::Of(GetWorld(), "SettingManager");
}

void SettingManager::Report(const char* control) const {
  if (auto* analytics = GetWorld().GetService<ISettingAnalytics>()) analytics->Setting_Action(control);
}

}  // namespace Database
