/*
 * Runs the login ladder and its gifts on top of the preference store. UpdateLoginTime compares the
 * given time with the stored stamp, moves the ladder and clears old claims; ClaimDay then pays
 * days up to the one reached. Claim flags go through SetIsClaimed, which also notifies the host
 * and saves.
 */
#include "data/model/GXDailyBonus.h"

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/model/ModelContext.h"
#include "data/model/ModelHost.h"
#include "data/model/SavedTime.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

std::int64_t GXDailyBonus::LastLoginTimeUtcSec() const {
  const auto now = [this] { return context_.clock.ServerOrDeviceUtcSeconds(); };
  // A missing stamp is answered with now here, ahead of Read and its default of 0, which would
  // otherwise look like a login in 1970.
  if (!context_.prefs.HasKey(KEY_LAST_LOGIN_TIME_STAMP)) return now();
  return SavedTime::Read(context_.prefs, KEY_LAST_LOGIN_TIME_STAMP, 0, now);
}

void GXDailyBonus::SetLastLoginTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_LOGIN_TIME_STAMP, value);
}

int GXDailyBonus::NumConsecutiveLoginDay() const { return context_.prefs.GetInt(KEY_CONSECUTIVE_LOGIN_DAY, 0); }
void GXDailyBonus::SetNumConsecutiveLoginDay(int value) { context_.prefs.SetInt(KEY_CONSECUTIVE_LOGIN_DAY, value); }

void GXDailyBonus::UpdateLoginTime(std::int64_t utcSeconds) {
  if (!context_.prefs.HasKey(KEY_LAST_LOGIN_TIME_STAMP)) {
    eng::Log::Error("saved value \"", KEY_LAST_LOGIN_TIME_STAMP, "\" is missing; the login ladder starts from now");
    SetLastLoginTimeUtcSec(utcSeconds);
    return;
  }
  const std::int64_t gap = ModelClock::LocalDayGap(LastLoginTimeUtcSec(), utcSeconds);
  // Returning before the stamp is written keeps the day's first login time.
  if (gap == 0) return;
  if (gap == 1) {
    const int day = NumConsecutiveLoginDay() + 1;
    SetNumConsecutiveLoginDay(day);
    // A step from 7 gives 8, which wraps to 1 and opens a fresh round of gifts.
    if (day >= kDays + 1) {
      SetNumConsecutiveLoginDay(1);
      ClearClaims();
    }
  } else {
    // Reached by a gap of 2 or more, and also by a negative one after the clock moved back.
    SetNumConsecutiveLoginDay(1);
    ClearClaims();
  }
  model_.SetSpinStarNum(0);
  SetLastLoginTimeUtcSec(utcSeconds);
}

bool GXDailyBonus::IsClaimed(int day) const { return context_.prefs.GetInt(ClaimKey(day), 0) > 0; }

void GXDailyBonus::SetIsClaimed(int day, bool isClaimed) {
  context_.prefs.SetInt(ClaimKey(day), isClaimed ? 1 : 0);
  context_.host.ClaimDailyBonus();
  context_.prefs.Save();
}

bool GXDailyBonus::HasUnClaimed() const {
  const int reached = NumConsecutiveLoginDay();
  for (int day = 1; day <= reached && day <= kDays; ++day)
    if (!IsClaimed(day)) return true;
  return false;
}

bool GXDailyBonus::ClaimDay(int day, const Grant& grant) {
  if (day < 1 || day > NumConsecutiveLoginDay() || day > kDays || IsClaimed(day)) return false;
  // The row is looked up before anything is paid or marked, so a day without one stays unclaimed.
  const PMConfig::DailyBonusBean* rewards = context_.tables.dailyBonus.GetBean(day);
  if (!rewards) {
    eng::Log::Error(context_.tables.dailyBonus.FileName(), ": no row with Day ", day, "; the gift of that day pays nothing");
    return false;
  }
  if (grant) grant(*rewards);
  SetIsClaimed(day, true);
  return true;
}

void GXDailyBonus::NewUser() {
  SetLastLoginTimeUtcSec(context_.clock.ServerOrDeviceUtcSeconds());
  // Starting at 1 makes the first day's gift claimable immediately.
  SetNumConsecutiveLoginDay(1);
  ClearClaims();
}

void GXDailyBonus::ClearClaims() {
  // Covers key 0 as well as the gift days 1 to 7. Each pass notifies the host and saves the store.
  for (int day = 0; day <= kDays; ++day) SetIsClaimed(day, false);
}

}  // namespace Database
