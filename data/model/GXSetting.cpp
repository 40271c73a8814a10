/*
 * Reads and writes the player's settings in the preference store, with the switches sharing Flag
 * and SetFlag. A change made through a setter is followed by Save, and the notification switch is
 * also passed on to the host. Missing keys read as off or 0, so the starting values come from
 * NewUser, not from the getters' fallbacks.
 */
#include "data/model/GXSetting.h"

#include "data/model/ModelContext.h"
#include "data/model/ModelHost.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

bool GXSetting::ToggleSfx() const { return Flag(KEY_SFX); }
void GXSetting::SetToggleSfx(bool value) { SetFlag(KEY_SFX, value); }
bool GXSetting::ToggleNotification() const { return Flag(KEY_NOTIFICATIONS); }
void GXSetting::SetToggleNotification(bool value) {
  SetFlag(KEY_NOTIFICATIONS, value);
  context_.host.SetNotifiSwitch(value);
}
bool GXSetting::ToggleMusic() const { return Flag(KEY_MUSIC); }
void GXSetting::SetToggleMusic(bool value) { SetFlag(KEY_MUSIC, value); }
bool GXSetting::ToggleStaticJoystick() const { return Flag(KEY_STATIC_JOYSTICK); }
void GXSetting::SetToggleStaticJoystick(bool value) { SetFlag(KEY_STATIC_JOYSTICK, value); }

float GXSetting::Sensitive() const { return context_.prefs.GetFloat(KEY_SENSITIVE, 0.0f); }
// The value is stored as given, without clamping, so the caller keeps it within the slider's
// range.
void GXSetting::SetSensitive(float value) {
  context_.prefs.SetFloat(KEY_SENSITIVE, value);
  context_.prefs.Save();  // a setting the player changed must be there at the next start
}

void GXSetting::NewUser() {
  context_.prefs.SetInt(KEY_SFX, 1);
  // This one goes through its setter because the host must learn the starting state too; the other
  // defaults are written without a Save of their own.
  SetToggleNotification(true);
  context_.prefs.SetInt(KEY_MUSIC, 1);
  context_.prefs.SetInt(KEY_STATIC_JOYSTICK, 0);
  context_.prefs.SetFloat(KEY_SENSITIVE, 0.5f);
}

bool GXSetting::Flag(const char* key) const { return context_.prefs.GetInt(key, 0) > 0; }
void GXSetting::SetFlag(const char* key, bool value) {
  context_.prefs.SetInt(key, value ? 1 : 0);
  context_.prefs.Save();  // a setting the player changed must be there at the next start
}

}  // namespace Database
