/*
 * Rotates a daily reward and records when it was claimed. RefreshEvent advances the type and
 * ClaimReward stamps the claim; the two stamps are independent, so refreshing does not alter
 * whether today is completed. Days are compared in UTC.
 */
#include "data/model/GXDailyEvent.h"

#include "data/model/ModelClock.h"
#include "data/model/ModelContext.h"
#include "data/model/SavedTime.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

int GXDailyEvent::CurrentRewardType() const { return context_.prefs.GetInt(KEY_DAILY_EVENT_REWARD_TYPE, 0); }
void GXDailyEvent::SetCurrentRewardType(int value) { context_.prefs.SetInt(KEY_DAILY_EVENT_REWARD_TYPE, value); }

std::int64_t GXDailyEvent::LastClaimTimeUtcSec() const { return Time(KEY_DAILY_EVENT_LAST_CLAIM); }
void GXDailyEvent::SetLastClaimTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_DAILY_EVENT_LAST_CLAIM, value);
}
std::int64_t GXDailyEvent::LastRefreshTimeUtcSec() const { return Time(KEY_DAILY_EVENT_LAST_REFRESH); }
void GXDailyEvent::SetLastRefreshTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_DAILY_EVENT_LAST_REFRESH, value);
}

int GXDailyEvent::GetRewardNum(int type) {
  // The range test guards the array index, since the stored type can be any int.
  return type >= 0 && type < kTypeCount ? kRewardNum[static_cast<std::size_t>(type)] : 0;
}

int GXDailyEvent::NextRewardType() const {
  // Any stored value steps back into the rotation.
  const std::int64_t next = (static_cast<std::int64_t>(CurrentRewardType()) + 1) % kTypeCount;
  // The sum is widened so the largest int cannot overflow. A stored 2 gives 3 % 3 = 0; a stored -5
  // gives -4 % 3 = -1, lifted to 2.
  return static_cast<int>(next < 0 ? next + kTypeCount : next);
}

bool GXDailyEvent::IsTodayCompleted() const {
  return ModelClock::IsSameUtcDay(LastClaimTimeUtcSec(), context_.clock.ServerUtcSeconds());
}

void GXDailyEvent::ClaimReward() { SetLastClaimTimeUtcSec(context_.clock.ServerUtcSeconds()); }

void GXDailyEvent::ClaimReward(const Grant& grant) {
  // Pays on each call without asking IsTodayCompleted, so that test belongs to the caller. The
  // single save comes last and includes the claim stamp.
  if (grant) grant(CurrentRewardType(), CurrentRewardNum());
  ClaimReward();
  context_.prefs.Save();
}

bool GXDailyEvent::RefreshEvent() {
  if (!context_.clock.IsServerSynchronised()) return false;
  const std::int64_t now = context_.clock.ServerUtcSeconds();
  // The refresh stamp limits the rotation to one step a day, however often this runs. Skipped days
  // are not made up: after a week away the type still moves by one.
  if (ModelClock::IsSameUtcDay(LastRefreshTimeUtcSec(), now)) return false;
  SetCurrentRewardType(NextRewardType());
  SetLastRefreshTimeUtcSec(now);
  return true;
}

void GXDailyEvent::ResetData() {
  SetLastClaimTimeUtcSec(0);
  // A zero stamp lies in 1970, so the first refresh with a synchronised clock steps on from the
  // type drawn here.
  SetLastRefreshTimeUtcSec(0);
  SetCurrentRewardType(eng::Random::Range(0, kTypeCount));
}

std::int64_t GXDailyEvent::Time(const char* key) const {
  return SavedTime::Read(context_.prefs, key, 0, [this] { return context_.clock.ServerOrDeviceUtcSeconds(); });
}

}  // namespace Database
