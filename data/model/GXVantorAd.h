#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Database {

struct ModelContext;

// Rewarded-video bookkeeping: the reward pending while a video plays, the videos started today,
// and when the gold and energy rewards were last granted (each once per local day). Times come
// from the synchronised server clock.
class GXVantorAd {
 public:
  static constexpr const char* KEY_LAST_VIDEO_REWARD_TYPE = "KEY_LAST_VIDEO_REWARD_TYPE";
  static constexpr const char* KEY_NUM_TODAY_WATCH_VIDEO_AD = "KEY_NUM_TODAY_WATCH_VIDEO_AD";
  static constexpr const char* KEY_LAST_WATCH_TIME_TAMP = "KEY_LAST_WATCH_TIME_TAMP";
  static constexpr const char* KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP = "KEY_LAST_GOLD_VIDEO_REWARD_TIME_STAMP";
  static constexpr const char* KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP = "KEY_LAST_ENERGY_VIDEO_REWARD_TIME_STAMP";
  static constexpr const char* TYPE_BUCK = "TYPE_BUCK";      // 100 cash
  static constexpr const char* TYPE_GOLD = "TYPE_GOLD";      // 1 gold
  static constexpr const char* TYPE_ENERGY = "TYPE_ENERGY";  // 5 energy
  static constexpr int kBuckReward = 100;
  static constexpr int kGoldReward = 1;
  static constexpr int kEnergyReward = 5;

  using Grant = std::function<void(const std::string& type, int amount)>;

  explicit GXVantorAd(const ModelContext& context) : context_(context) {}

  // --- stored state (times in Unix UTC seconds; unreadable ones read as now) ---
  std::string LastRewardType() const;  // empty when no video is pending
  void SetLastRewardType(const std::string& value);
  int NumTodayWatchAd() const;
  void SetNumTodayWatchAd(int value);
  std::int64_t LastWatchTimeStampUtcSec() const;
  void SetLastWatchTimeStampUtcSec(std::int64_t value);
  std::int64_t LastGoldClaimTimeUtcSec() const;
  void SetLastGoldClaimTimeUtcSec(std::int64_t value);
  std::int64_t LastEnergyClaimTimeUtcSec() const;
  void SetLastEnergyClaimTimeUtcSec(std::int64_t value);

  // --- offers ---
  // Cash once the gold reward was granted today, else gold.
  std::string GetTodayGoldOrBuck() const;
  bool CanWatchEnergyAd() const;

  // --- a video ---
  // Forgets a video that was pending when the last run ended (done when the model is made).
  void ForgetPendingReward() { SetLastRewardType(""); }
  // Records the start of a video of reward `type` and reports it to analytics.
  void ShowVantorAd(const std::string& type);
  // Grants the pending reward: `grant` pays it, then the claim is stamped, nothing is left
  // pending and the store is saved. Returns the type granted, empty for none.
  std::string ClaimedReward(const Grant& grant);

  // --- first run ---
  void NewUser();

 private:
  std::int64_t Time(const char* key) const;

  const ModelContext& context_;
};

}  // namespace Database
