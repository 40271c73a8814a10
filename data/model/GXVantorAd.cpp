/*
 * Tracks a rewarded video from start to payout through the preference store. ShowVantorAd records
 * the pending type and updates the day's count, and ClaimedReward later reads that type, pays it
 * through the caller's function and clears it. The gold and energy claim times written there
 * decide what GetTodayGoldOrBuck and CanWatchEnergyAd answer for the rest of the local day.
 */
#include "data/model/GXVantorAd.h"

#include <limits>

#include "data/model/ModelClock.h"
#include "data/model/ModelContext.h"
#include "data/model/ModelHost.h"
#include "data/model/SavedTime.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

std::string GXVantorAd::LastRewardType() const { return context_.prefs.GetString(KEY_LAST_VIDEO_REWARD_TYPE, ""); }
void GXVantorAd::SetLastRewardType(const std::string& value) {
  context_.prefs.SetString(KEY_LAST_VIDEO_REWARD_TYPE, value);
}
int GXVantorAd::NumTodayWatchAd() const { return context_.prefs.GetInt(KEY_NUM_TODAY_WATCH_VIDEO_AD, 0); }
void GXVantorAd::SetNumTodayWatchAd(int value) { context_.prefs.SetInt(KEY_NUM_TODAY_WATCH_VIDEO_AD, value); }

std::int64_t GXVantorAd::LastWatchTimeStampUtcSec() const { return Time(KEY_LAST_WATCH_TIME_TAMP); }
void GXVantorAd::SetLastWatchTimeStampUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_WATCH_TIME_TAMP, value);
}
std::int64_t GXVantorAd::LastGoldClaimTimeUtcSec() const { return Time(KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP); }
void GXVantorAd::SetLastGoldClaimTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP, value);
}
std::int64_t GXVantorAd::LastEnergyClaimTimeUtcSec() const { return Time(KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP); }
void GXVantorAd::SetLastEnergyClaimTimeUtcSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP, value);
}

// Depends on the gold claim time alone: claiming cash leaves it unchanged, so cash stays on offer
// until the local day changes.
std::string GXVantorAd::GetTodayGoldOrBuck() const {
  return ModelClock::IsSameLocalDay(LastGoldClaimTimeUtcSec(), context_.clock.ServerUtcSeconds()) ? TYPE_BUCK
                                                                                                  : TYPE_GOLD;
}

bool GXVantorAd::CanWatchEnergyAd() const {
  return !ModelClock::IsSameLocalDay(LastEnergyClaimTimeUtcSec(), context_.clock.ServerUtcSeconds());
}

void GXVantorAd::ShowVantorAd(const std::string& type) {
  SetLastRewardType(type);
  const std::int64_t now = context_.clock.ServerUtcSeconds();
  // The previous watch time must be compared before it is overwritten below, or each video would
  // seem to follow another on the same day.
  const bool sameDay = ModelClock::IsSameLocalDay(LastWatchTimeStampUtcSec(), now);
  const int today = NumTodayWatchAd();
  // After 2 videos today this gives 3; the first video of a new day gives 1, whatever the old
  // count was.
  const int count = sameDay && today < std::numeric_limits<int>::max() ? today + 1 : 1;
  SetNumTodayWatchAd(count);
  SetLastWatchTimeStampUtcSec(now);
  context_.host.WatchVideoAD(type, std::to_string(count));
}

std::string GXVantorAd::ClaimedReward(const Grant& grant) {
  const std::string type = LastRewardType();
  const std::int64_t now = context_.clock.ServerUtcSeconds();
  struct Reward {
    const char* type;
    int amount;
    void (GXVantorAd::*stamp)(std::int64_t);  // the once-a-day stamp, or none
  };
  // Cash has no stamp, so it can be claimed repeatedly in one day. The types differ, so at most
  // one row matches; an empty or unknown type matches none and nothing is granted.
  static constexpr Reward kRewards[] = {
      {TYPE_BUCK, kBuckReward, nullptr},
      {TYPE_GOLD, kGoldReward, &GXVantorAd::SetLastGoldClaimTimeUtcSec},
      {TYPE_ENERGY, kEnergyReward, &GXVantorAd::SetLastEnergyClaimTimeUtcSec},
  };
  std::string granted;
  for (const Reward& reward : kRewards) {
    if (type != reward.type) continue;
    // An empty std::function throws when called, hence the test.
    if (grant) grant(type, reward.amount);
    if (reward.stamp) (this->*reward.stamp)(now);
    granted = type;
  }
  // Cleared even when no row matched, so a second call finds nothing to pay. The Save comes last
  // so that it covers the claim time and the cleared type together.
  SetLastRewardType("");
  context_.prefs.Save();
  return granted;
}

void GXVantorAd::NewUser() {
  SetNumTodayWatchAd(0);
  // A watch time of 0 lies on a long past day, so the next video starts the count at 1.
  SetLastWatchTimeStampUtcSec(0);
}

std::int64_t GXVantorAd::Time(const char* key) const {
  // An unreadable time falls back to the current time instead of 0, so a damaged gold or energy
  // stamp tends to count as claimed today rather than opening another claim.
  return SavedTime::Read(context_.prefs, key, 0, [this] { return context_.clock.ServerOrDeviceUtcSeconds(); });
}

}  // namespace Database
