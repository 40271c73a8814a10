/*
 * Keeps a handful of one-off flags, counters, a time and a release name in the preference store,
 * each under its own key. Getters read the store on every call and setters write straight to it,
 * so the object caches no values; it holds the context by reference, which must outlive it. Most
 * booleans pass through Flag and SetFlag, which map them to 1 and 0. None of the setters calls
 * Save.
 */
#include "data/model/GXOneShot.h"

#include "data/model/ModelContext.h"
#include "data/model/SavedTime.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

bool GXOneShot::IsOpenBonus199Lto() const { return Flag(KEY_IS_OPEN_BONUS199_LTO, false); }
void GXOneShot::SetIsOpenBonus199Lto(bool value) { SetFlag(KEY_IS_OPEN_BONUS199_LTO, value); }
bool GXOneShot::IsClickMoreGame() const { return Flag(KEY_IS_CLICK_MORE_GAME, false); }
void GXOneShot::SetIsClickMoreGame(bool value) { SetFlag(KEY_IS_CLICK_MORE_GAME, value); }
// The count lives under KEY_RED_BLOOD_COUNT; changing that key's text would make counts already
// stored read as 0.
int GXOneShot::TutorUseHealthKitCount() const { return context_.prefs.GetInt(KEY_RED_BLOOD_COUNT, 0); }
void GXOneShot::SetTutorUseHealthKitCount(int value) { context_.prefs.SetInt(KEY_RED_BLOOD_COUNT, value); }
int GXOneShot::SpinTotNum() const { return context_.prefs.GetInt(KEY_SPIN_TOT_NUM, 0); }
void GXOneShot::SetSpinTotNum(int value) { context_.prefs.SetInt(KEY_SPIN_TOT_NUM, value); }
// A missing key reads as true here, unlike the other flags, so a store that never recorded a
// purchase still counts as before the first one.
bool GXOneShot::FirstDollarConsume() const { return context_.prefs.GetInt(KEY_FIRST_DOLLAR_CONSUME, 1) > 0; }
void GXOneShot::SetFirstDollarConsume(bool value) { SetFlag(KEY_FIRST_DOLLAR_CONSUME, value); }
bool GXOneShot::IsShowFreeTrainHPTutor() const { return Flag(KEY_FREE_TRAIN_TUTOR, false); }
void GXOneShot::SetIsShowFreeTrainHPTutor(bool value) { SetFlag(KEY_FREE_TRAIN_TUTOR, value); }

std::int64_t GXOneShot::LastEntryGameTimeUtcSec() const {
  return SavedTime::Read(context_.prefs, KEY_LAST_ENTRY_GAME_TIME, 0, [] { return std::int64_t{0}; });
}
void GXOneShot::SetLastEntryGameTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_ENTRY_GAME_TIME, value);
}

std::string GXOneShot::UserBirthReleaseVersion() const {
  return context_.prefs.GetString(KEY_RELEASE_VERION, kFirstRelease);
}
void GXOneShot::SetUserBirthReleaseVersion(const std::string& value) {
  context_.prefs.SetString(KEY_RELEASE_VERION, value);
}

void GXOneShot::NewUser() {
  SetIsOpenBonus199Lto(false);
  SetIsClickMoreGame(false);
  SetTutorUseHealthKitCount(0);
  SetSpinTotNum(0);
  SetFirstDollarConsume(true);
  SetIsShowFreeTrainHPTutor(false);
  SetLastEntryGameTimeUtcSec(0);
  // Writing the running release here is what tells a new player from an older install, whose
  // missing key reads as kFirstRelease.
  SetUserBirthReleaseVersion(release_);
}

// A stored value other than 0 reads as true.
bool GXOneShot::Flag(const char* key, bool fallback) const {
  return context_.prefs.GetInt(key, fallback ? 1 : 0) != 0;
}
void GXOneShot::SetFlag(const char* key, bool value) { context_.prefs.SetInt(key, value ? 1 : 0); }

}  // namespace Database
