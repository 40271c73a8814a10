/*
 * Keeps a count that refills with time, working from a count and a stamp that are read from the
 * preference store on every call. ChangeRemainNum starts the period when the count leaves full,
 * Regenerate turns elapsed periods into units, and the two Remain...TimeSec methods predict from
 * the same stamp. On the server clock, SynTimeStamp has to run before Regenerate once the time
 * arrives.
 */
#include "data/model/RecoveryData.h"

#include <algorithm>
#include <limits>

#include "data/model/ModelClock.h"
#include "data/model/SavedTime.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {
namespace {

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The low 32 bits as a signed number: differences of the two clocks' values stay right there.
std::int32_t Low32(std::uint32_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

RecoveryData::RecoveryData(eng::PreferenceStore& prefs, const ModelClock& clock, std::string keyNum,
                           std::string keyTimeStamp, int period, FullNum full, bool canOverflow, bool serverTime)
    : maxNum(std::move(full)),
      KEY_NUM(std::move(keyNum)),
      KEY_TIME_STAMP(std::move(keyTimeStamp)),
      recoveryTimeSec(period),
      useServerTime(serverTime),
      remainNumCanOverFlow(canOverflow),
      prefs_(prefs),
      clock_(clock) {}

int RecoveryData::RemainNum() const { return prefs_.GetInt(KEY_NUM, 0); }

void RecoveryData::SetRemainNum(int value) {
  const int max = MaxNum();
  prefs_.SetInt(KEY_NUM, (!remainNumCanOverFlow && value > max) ? max : value);
}

bool RecoveryData::ChangeRemainNum(int inc) {
  const int count = RemainNum();
  // Added in 64 bits, so a large inc cannot wrap before the checks below.
  const std::int64_t next = static_cast<std::int64_t>(count) + inc;
  if (next < 0) return false;
  const int max = MaxNum();
  // Only the step from full to below full restarts the period. With a maximum of 5, going from 5
  // to 4 stamps now, while 4 to 3 keeps the stamp and the progress already made.
  if (count >= max && next < max) SetTimeStampSec(CurrentTimeSec());
  SetRemainNum(ClampToInt(next));
  return true;
}

std::int64_t RecoveryData::TimeStampSec() const {
  return SavedTime::Read(prefs_, KEY_TIME_STAMP, 0, [this] { return CurrentTimeSec(); });
}

void RecoveryData::SetTimeStampSec(std::int64_t value) { SavedTime::Write(prefs_, KEY_TIME_STAMP, value); }

std::int64_t RecoveryData::CurrentTimeSec() const {
  return useServerTime ? clock_.ServerUtcSeconds() : clock_.DeviceSecondsSinceYear1();
}

bool RecoveryData::Regenerate() {
  const int count = RemainNum();
  const int max = MaxNum();
  if (count >= max || recoveryTimeSec <= 0) return false;
  const std::int64_t now = CurrentTimeSec();
  // A server clock without a time reads 0. Leaving before TimeStampSec matters, as an unreadable
  // stamp would be overwritten with that 0.
  if (now == 0) return false;
  const std::int64_t stamp = TimeStampSec();
  // A stamp after now (the clock was moved back) pays nothing until the clock passes it.
  if (stamp > now) return false;
  std::int64_t elapsed = 0;
  if (__builtin_sub_overflow(now, stamp, &elapsed)) elapsed = std::numeric_limits<std::int64_t>::max();
  if (elapsed < recoveryTimeSec) return false;
  // Runs before the new count is stored, so the hook still reads 0.
  if (count == 0 && onRemainNumZero2One) onRemainNumZero2One();
  const std::int64_t units = elapsed / recoveryTimeSec;
  SetRemainNum(static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(count) + units, max)));
  // The remainder is not carried over: with a period of 300, 650 elapsed seconds give 2 units and
  // the other 50 are dropped.
  SetTimeStampSec(CurrentTimeSec());
  return true;
}

// Goes to zero or below once a unit is due, until Regenerate moves the stamp; unlike
// RemainFullTimeSec, it is not held at 0.
int RecoveryData::RemainRecoveryTimeSec() const {
  const auto stamp = static_cast<std::uint32_t>(TimeStampSec());
  const auto now = static_cast<std::uint32_t>(CurrentTimeSec());
  return Low32(stamp + static_cast<std::uint32_t>(recoveryTimeSec) - now);
}

int RecoveryData::RemainFullTimeSec() const {
  const int count = RemainNum();
  const int max = MaxNum();
  if (count >= max) return 0;
  const std::int64_t now = CurrentTimeSec();
  if (count == 0 && now == 0) return ClampToInt(static_cast<std::int64_t>(recoveryTimeSec) * max);
  const auto period = static_cast<std::uint32_t>(recoveryTimeSec);
  // Whole periods after the one now running. With maximum 5, count 2, period 300 and 100 seconds
  // passed, that is 2, and the result is 300 + 600 - 100 = 800.
  const auto missing = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - count - 1);
  const auto stamp = static_cast<std::uint32_t>(TimeStampSec());
  const std::int32_t left = Low32(stamp + period + missing * period - static_cast<std::uint32_t>(now));
  return std::max(0, static_cast<int>(left));
}

void RecoveryData::SynTimeStamp() {
  if (!useServerTime) return;
  // Left at 0, the stamp would make Regenerate count every second since 1970 as elapsed.
  if (RemainNum() < MaxNum() && TimeStampSec() < 1) SetTimeStampSec(CurrentTimeSec());
}

void RecoveryData::NewUser() {
  SetRemainNum(MaxNum());
  SetTimeStampSec(CurrentTimeSec());
}

}  // namespace Database
