#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Database::PMConfig {
struct DailyBonusBean;
}

namespace Database {

class GXModel;
struct ModelContext;

// The seven-day login gift: a ladder of consecutive local login days from 1 to 7 and a claimed
// flag per day. The ladder moves only when a server time arrives (UpdateLoginTime).
class GXDailyBonus {
 public:
  static constexpr const char* KEY_LAST_LOGIN_TIME_STAMP = "KEY_LAST_LOGIN_TIME_STAMP";
  static constexpr const char* KEY_CONSECUTIVE_LOGIN_DAY = "KEY_CONSECUTIVE_LOGIN_DAY";
  static constexpr const char* KEY_DAILYBONUS = "KEY_DAILYBONUS";  // followed by the day, 0 to 7
  static constexpr int kDays = 7;

  using Grant = std::function<void(const PMConfig::DailyBonusBean& rewards)>;

  // `model` takes the spin-wheel stars that a new ladder day clears.
  GXDailyBonus(const ModelContext& context, GXModel& model) : context_(context), model_(model) {}

  // --- the ladder ---
  // Unix UTC seconds of the first login of the ladder's day. A missing or unreadable value reads
  // as the server time now (so the day neither advances nor resets on it).
  std::int64_t LastLoginTimeUtcSec() const;
  void SetLastLoginTimeUtcSec(std::int64_t value);
  int NumConsecutiveLoginDay() const;
  void SetNumConsecutiveLoginDay(int value);
  // The next local day climbs one step (after 7 the ladder starts again at 1, claims cleared);
  // the same local day changes nothing; any other day restarts at 1 with the claims cleared.
  void UpdateLoginTime(std::int64_t utcSeconds);

  // --- claims ---
  bool IsClaimed(int day) const;
  // Stores the flag, tells the host and saves the store.
  void SetIsClaimed(int day, bool isClaimed);
  // Some day from 1 to the ladder's day is unclaimed.
  bool HasUnClaimed() const;
  // Claims `day` for the gift's screen: when the day is reached and unclaimed, `grant` pays its
  // rewards, then the day is marked claimed and the store saved, so a claim is never saved
  // without its reward. False, paying nothing, for another day or a day without a table row.
  bool ClaimDay(int day, const Grant& grant);

  // --- first run ---
  void NewUser();

 private:
  static std::string ClaimKey(int day) { return KEY_DAILYBONUS + std::to_string(day); }
  void ClearClaims();

  const ModelContext& context_;
  GXModel& model_;
};

}  // namespace Database
