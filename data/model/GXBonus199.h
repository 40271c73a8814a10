#pragma once
#include <cstdint>
#include <functional>

namespace Database {

struct ModelContext;

// The daily gold plan: once bought, the player collects a fixed amount of gold per local day over
// a fixed number of days; missed days add up. Its clock is the server time once synchronised and
// the device's UTC time before that, for stamps and amounts alike, so a stamp is never the 0 of
// "no server time yet". Days are counted as a signed difference: a clock moved back pays nothing.
class GXBonus199 {
 public:
  static constexpr const char* KEY_HAS_BONUS_199 = "KEY_HAS_BONUS_199";
  static constexpr const char* KEY_JOIN_TIME_STAMP = "KEY_JOIN_TIME_STAMP";
  static constexpr const char* KEY_LAST_CLAIM_TIME_STAMP = "KEY_LAST_CLAIM_TIME_STAMP";
  static constexpr const char* KEY_BONUS199_LAST_POPUP_TIME_TICK = "KEY_BONUS199_LAST_POPUP_TIME_TICK";

  using Grant = std::function<void(int gold)>;

  // --- the plan, fixed when made ---
  int dailyGoldNum = 0;   // gold per day
  int dailyGoldDays = 0;  // days of the plan
  int totalGold = 0;      // dailyGoldDays x dailyGoldNum

  explicit GXBonus199(const ModelContext& context);

  // --- stored state ---
  bool HasBonus199() const;
  void SetHasBonus199(bool value);
  // Unix UTC seconds; an unreadable value reads as now.
  std::int64_t JoinTimeSec() const;
  void SetJoinTimeSec(std::int64_t value);
  // Unix UTC seconds of the last collection, 0 for never; an unreadable value reads as now.
  std::int64_t LastClaimTimeSec() const;
  void SetLastClaimTimeSec(std::int64_t value);
  // Local time in ticks since the year 1; an unreadable value reads as now.
  std::int64_t LastPopupTimeTicks() const;
  void SetLastPopupTimeTicks(std::int64_t value);

  // --- amounts ---
  // Gold collected so far: every day from the join day to the last collection's day.
  int ClaimedNum() const;
  int TotalRemainNum() const { return totalGold - ClaimedNum(); }
  // Gold collectable now; the daily amount of the offer while not bought.
  int AvailableNum() const;
  bool HasEntrance() const;  // not bought, or gold still to deliver
  bool HasNew() const;       // the main page's red dot

  // --- operations ---
  // The plan was bought.
  void JoinBonus();
  // Collects for the controller: when bought and gold is collectable, `grant` pays it, then the
  // collection is stamped and the store saved. Returns the gold paid (0 for none).
  int ClaimBonus(const Grant& grant);
  // The automatic pop-up comes at most once a local day.
  bool IsNeedPopUp() const;
  void PopUp();

  // --- first run ---
  void NewUser();

 private:
  std::int64_t Now() const;

  const ModelContext& context_;
};

}  // namespace Database
