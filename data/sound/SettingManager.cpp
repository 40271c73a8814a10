#include "data/sound/SettingManager.h"

#include "data/config/GlobalConfig.h"
#include "data/sound/IJoystickMode.h"
#include "data/sound/ISettingAnalytics.h"
#include "data/sound/MemorySettingStore.h"
#include "data/sound/SoundManager.h"
#include "framework/singleton/WorldServices.h"

namespace Database {

void SettingManager::OnFirstFrame() {
  sentiveFactor = SensitiveFactor(Settings().Sensitive());
  isStaticJoystick = Settings().ToggleStaticJoystick();
}

void SettingManager::OnTouchSensitivityChange(float value) {
  Settings().SetSensitive(value);
  sentiveFactor = SensitiveFactor(value);
  Report("Sensitivity");
}

void SettingManager::OnMusicChange(bool value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SettingBgm(value);
  Settings().SetToggleMusic(value);
  Report("Music");
}

void SettingManager::OnSfxChange(bool value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->SettingSfx(value);
  Settings().SetToggleSfx(value);
  Report("Sfx");
}

void SettingManager::OnJoystickChange(bool value) {
  if (auto* joystick = GetWorld().GetService<IJoystickMode>()) joystick->SetDynamic(!value);
  Settings().SetToggleStaticJoystick(value);
  isStaticJoystick = value;
  Report("Joystick");
}

void SettingManager::OnNotificationChange(bool value) {
  Settings().SetToggleNotification(value);
  Report("Notification");
}

float SettingManager::SensitiveFactor(float slider) { return GlobalConfig::Instance().sensitiveCurve.Evaluate(slider); }

ISettingStore& SettingManager::Settings() const {
  return qJ::WorldServices::Get<ISettingStore, MemorySettingStore>(GetWorld());
}

void SettingManager::Report(const char* control) const {
  if (auto* analytics = GetWorld().GetService<ISettingAnalytics>()) analytics->Setting_Action(control);
}

}  // namespace Database
