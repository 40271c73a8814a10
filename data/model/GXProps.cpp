/*
 * Stores item counts and unlock flags in the preference store and tells the screens when they
 * change. Gameplay changes go through Change, which checks the new count and then runs both hooks;
 * unlocks go through SetFlag, which runs onChange alone. The plain count setters and NewUser write
 * without any notice. Either hook may be left empty.
 */
#include "data/model/GXProps.h"

#include <cstdint>

#include "data/model/ModelContext.h"
#include "data/model/ModelHost.h"
#include "data/tables/Prop.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

int GXProps::NumGrenade() const { return context_.prefs.GetInt(KEY_GRENADE, 0); }
void GXProps::SetNumGrenade(int value) { context_.prefs.SetInt(KEY_GRENADE, value); }
int GXProps::NumMedKit() const { return context_.prefs.GetInt(KEY_MED_KIT, 0); }
void GXProps::SetNumMedKit(int value) { context_.prefs.SetInt(KEY_MED_KIT, value); }

void GXProps::ChangeGrenade(int num) { Change(KEY_GRENADE, num); }
void GXProps::ChangeMedKit(int num) { Change(KEY_MED_KIT, num); }

int GXProps::NumInGameProp(std::string_view type) const {
  return type == PMConfig::Prop::kGrenade ? NumGrenade() : NumMedKit();
}

bool GXProps::IsDoubleEnergy() const { return context_.prefs.GetInt(KEY_DOUBLE_ERNERGY, 0) > 0; }
// The flag is stored before the top bar is refreshed, so a redraw that reads it sees the new
// value.
void GXProps::SetIsDoubleEnergy(bool value) {
  SetFlag(KEY_DOUBLE_ERNERGY, value);
  context_.host.RefreshTopBar();
}
bool GXProps::IsDoubleTrain() const { return context_.prefs.GetInt(KEY_DOUBLE_TRAIN, 0) > 0; }
void GXProps::SetIsDoubleTrain(bool value) { SetFlag(KEY_DOUBLE_TRAIN, value); }
bool GXProps::IsUnlockAllGun() const { return context_.prefs.GetInt(KEY_UNLOCK_ALLWEAPON, 0) > 0; }
void GXProps::SetIsUnlockAllGun(bool value) { SetFlag(KEY_UNLOCK_ALLWEAPON, value); }

// Writes the store directly rather than through the setters, so a reset runs no hooks and does not
// touch the top bar.
void GXProps::NewUser() {
  context_.prefs.SetInt(KEY_GRENADE, 3);
  context_.prefs.SetInt(KEY_MED_KIT, 3);
  for (const char* key : {KEY_DOUBLE_ERNERGY, KEY_DOUBLE_TRAIN, KEY_UNLOCK_ALLWEAPON}) context_.prefs.SetInt(key, 0);
}

void GXProps::Change(const char* key, int num) {
  // The sum is made in 64 bits so it cannot overflow. With 3 grenades, -4 gives -1 and the count
  // stays 3; a sum above INT32_MAX is dropped in the same way, not clamped.
  const long long next = static_cast<long long>(context_.prefs.GetInt(key, 0)) + num;
  if (next >= 0 && next <= INT32_MAX) context_.prefs.SetInt(key, static_cast<int>(next));
  RunHooks();
}

void GXProps::SetFlag(const char* key, bool value) {
  context_.prefs.SetInt(key, value ? 1 : 0);
  if (onChange) onChange();
}

void GXProps::RunHooks() const {
  if (onChange) onChange();
  if (playingOnChange) playingOnChange();
}

}  // namespace Database
