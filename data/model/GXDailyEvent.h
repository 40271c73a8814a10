#pragma once
#include <array>
#include <cstdint>
#include <functional>

namespace Database {

struct ModelContext;

// The daily event's state: its reward rotates gold, cash, energy by one step per UTC day on which
// a refresh runs, and it can be completed once per UTC day of the synchronised clock.
class GXDailyEvent {
 public:
  static constexpr const char* KEY_DAILY_EVENT_LAST_CLAIM = "KEY_DAILY_EVENT_LAST_CLAIM";
  static constexpr const char* KEY_DAILY_EVENT_LAST_REFRESH = "KEY_DAILY_EVENT_LAST_REFRESH";
  static constexpr const char* KEY_DAILY_EVENT_REWARD_TYPE = "KEY_DAILY_EVENT_REWARD_TYPE";
  static constexpr int kTypeCount = 3;
  static constexpr std::array<int, kTypeCount> kRewardNum{10, 1000, 15};  // by type: 0 gold, 1 cash, 2 energy

  using Grant = std::function<void(int rewardType, int amount)>;

  explicit GXDailyEvent(const ModelContext& context) : context_(context) {}

  // --- stored state ---
  int CurrentRewardType() const;
  void SetCurrentRewardType(int value);
  // Unix UTC seconds; an unreadable claim reads as now (today counts as done), an unreadable
  // refresh as now (no extra step today).
  std::int64_t LastClaimTimeUtcSec() const;
  void SetLastClaimTimeUtcSec(std::int64_t value);
  std::int64_t LastRefreshTimeUtcSec() const;
  void SetLastRefreshTimeUtcSec(std::int64_t value);

  // --- rewards ---
  static int GetRewardNum(int type);  // 0 for a type outside 0 to 2
  int CurrentRewardNum() const { return GetRewardNum(CurrentRewardType()); }
  int NextRewardType() const;
  int NextRewardNum() const { return GetRewardNum(NextRewardType()); }

  // --- the day ---
  bool IsTodayCompleted() const;
  // Stamps the claim with the server time.
  void ClaimReward();
  // For the result screen: `grant` pays the current reward, then the claim is stamped and the
  // store saved.
  void ClaimReward(const Grant& grant);
  // One rotation step on a new UTC day once the server time is known; true when it stepped.
  bool RefreshEvent();

  // --- first run ---
  void NewUser() { ResetData(); }
  // Clears both times and draws the reward type from the engine's global random generator.
  void ResetData();

 private:
  std::int64_t Time(const char* key) const;

  const ModelContext& context_;
};

}  // namespace Database
