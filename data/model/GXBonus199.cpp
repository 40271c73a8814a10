/*
 * Keeps the state of a daily gold plan in the preference store and works out what it has paid and
 * still owes. No running total is stored: the collected gold follows from the join and
 * last-collection stamps, so these two must change together with the payments. JoinBonus starts
 * the plan, and ClaimBonus pays the open days and moves the last stamp forward. The pop-up stamp
 * is separate and counts in local ticks.
 */
#include "data/model/GXBonus199.h"

#include <algorithm>
#include <limits>

#include "data/model/ModelClock.h"
#include "data/model/ModelContext.h"
#include "data/model/SavedTime.h"
#include "data/tables/PMConfigReader.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {
namespace {

// Gold for `days` days, bounded by `cap` (day counts from odd saved times can be huge).
int Pay(int daily, std::int64_t days, int cap) {
  // Limiting days to cap before multiplying keeps the 64-bit product from overflowing, and loses
  // nothing since daily is at least 1. With 100 a day, 5 days and a cap of 300, the result is 300.
  if (daily <= 0 || days <= 0 || cap <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(daily) * std::min<std::int64_t>(days, cap), cap));
}

}  // namespace

// totalGold is computed from the two members before it, so they must stay declared ahead of it in
// the class.
GXBonus199::GXBonus199(const ModelContext& context)
    : dailyGoldNum(context.tables.exGlobal.DailyGoldNum()),
      dailyGoldDays(context.tables.exGlobal.DailyGoldDays()),
      totalGold(static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(dailyGoldDays) * dailyGoldNum, 0,
                                                          std::numeric_limits<int>::max()))),
      context_(context) {}

bool GXBonus199::HasBonus199() const { return context_.prefs.GetInt(KEY_HAS_BONUS_199, 0) > 0; }
void GXBonus199::SetHasBonus199(bool value) { context_.prefs.SetInt(KEY_HAS_BONUS_199, value ? 1 : 0); }

std::int64_t GXBonus199::JoinTimeSec() const {
  return SavedTime::Read(context_.prefs, KEY_JOIN_TIME_STAMP, 0, [this] { return Now(); });
}
void GXBonus199::SetJoinTimeSec(std::int64_t value) { SavedTime::Write(context_.prefs, KEY_JOIN_TIME_STAMP, value); }

std::int64_t GXBonus199::LastClaimTimeSec() const {
  return SavedTime::Read(context_.prefs, KEY_LAST_CLAIM_TIME_STAMP, 0, [this] { return Now(); });
}
void GXBonus199::SetLastClaimTimeSec(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_LAST_CLAIM_TIME_STAMP, value);
}

std::int64_t GXBonus199::LastPopupTimeTicks() const {
  return SavedTime::Read(context_.prefs, KEY_BONUS199_LAST_POPUP_TIME_TICK, 0,
                         [this] { return context_.clock.LocalTicksNow(); });
}
void GXBonus199::SetLastPopupTimeTicks(std::int64_t value) {
  SavedTime::Write(context_.prefs, KEY_BONUS199_LAST_POPUP_TIME_TICK, value);
}

int GXBonus199::ClaimedNum() const {
  if (!HasBonus199()) return 0;
  const std::int64_t last = LastClaimTimeSec();
  if (last == 0) return 0;
  // The + 1 counts the join day itself: joined on Monday and last collected on Wednesday is a gap
  // of 2, so 3 days.
  const std::int64_t days = std::max<std::int64_t>(0, ModelClock::LocalDayGap(JoinTimeSec(), last)) + 1;
  return Pay(dailyGoldNum, days, totalGold);
}

int GXBonus199::AvailableNum() const {
  if (!HasBonus199()) return dailyGoldNum;
  const int remaining = TotalRemainNum();
  const std::int64_t now = Now();
  const std::int64_t last = LastClaimTimeSec();
  // Never collected: the join day itself pays. Collected: only days after the last collection's.
  const std::int64_t days = last == 0 ? ModelClock::LocalDayGap(JoinTimeSec(), now) + 1
                                      : ModelClock::LocalDayGap(last, now);
  // Continuing that example at 100 a day, Friday offers 2 days, 200 gold. Collecting it moves
  // ClaimedNum from 300 to 500, so both formulas agree.
  return Pay(dailyGoldNum, days, remaining);
}

bool GXBonus199::HasEntrance() const { return !HasBonus199() || ClaimedNum() < totalGold; }

bool GXBonus199::HasNew() const {
  if (HasBonus199() && AvailableNum() <= 0) return false;
  return HasEntrance();
}

void GXBonus199::JoinBonus() {
  SetHasBonus199(true);
  SetJoinTimeSec(Now());
  // Zero marks "never collected", which makes the join day payable at once and drops a previous
  // plan's stamp.
  SetLastClaimTimeSec(0);
}

int GXBonus199::ClaimBonus(const Grant& grant) {
  if (!HasBonus199()) return 0;
  // The amount must be read before the stamp moves, because afterwards the day gap is 0.
  const int gold = AvailableNum();
  if (gold <= 0) return 0;
  if (grant) grant(gold);
  SetLastClaimTimeSec(Now());
  context_.prefs.Save();
  return gold;
}

bool GXBonus199::IsNeedPopUp() const {
  // Compares for difference, not order, so a clock set back to an earlier day also allows the
  // pop-up.
  return ModelClock::TickDay(LastPopupTimeTicks()) != ModelClock::TickDay(context_.clock.LocalTicksNow());
}

void GXBonus199::PopUp() { SetLastPopupTimeTicks(context_.clock.LocalTicksNow()); }

void GXBonus199::NewUser() {
  SetHasBonus199(false);
  SetJoinTimeSec(0);
  SetLastClaimTimeSec(0);
  SetLastPopupTimeTicks(0);
}

std::int64_t GXBonus199::Now() const { return context_.clock.ServerOrDeviceUtcSeconds(); }

}  // namespace Database
