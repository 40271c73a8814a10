/*
 * Converts epoch seconds to calendar dates and compares days. UTC questions are answered by
 * integer arithmetic on the seconds, while local ones first convert each time through the device's
 * zone. No state is kept between calls.
 */
#include "framework/time/TimeHelper.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"
#include "framework/time/ISyncClock.h"

namespace qJ {
namespace {

// Counts days from 1970-01-01 using the calendar date alone, so the time of day plays no part.
std::int64_t DayNumber(const eng::LocalDateTime& t) {
  using namespace std::chrono;
  const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
  return sys_days{date}.time_since_epoch().count();
}

// Rounds down where plain division rounds towards zero: -1 over 86400 gives -1, so the last second
// of 1969 does not share day 0 with 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

eng::LocalDateTime TimeHelper::JavaUtcSecondToLocalDateTime(std::int64_t second) { return eng::WallClock::ToLocal(second); }

eng::LocalDateTime TimeHelper::JavaUtcSecondToUtcDateTime(std::int64_t second) { return eng::WallClock::ToUtc(second); }

std::int64_t TimeHelper::DateTimeNow2JavaUtcSecond() {
  eng::World* world = eng::World::Current();
  return world ? world->Clock().UtcSeconds() : eng::WallClock().UtcSeconds();
}

bool TimeHelper::IsTheSameDay(const eng::LocalDateTime& a, const eng::LocalDateTime& b) {
  return a.year == b.year && a.dayOfYear == b.dayOfYear;
}

bool TimeHelper::IsTheSameTickDay(std::int64_t tick1, std::int64_t tick2) {
  constexpr std::int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;
  return FloorDiv(tick1, kTicksPerDay) == FloorDiv(tick2, kTicksPerDay);
}

bool TimeHelper::IsTheSameLocalDay(std::int64_t utcSec0, std::int64_t utcSec1) {
  return IsTheSameDay(eng::WallClock::ToLocal(utcSec0), eng::WallClock::ToLocal(utcSec1));
}

bool TimeHelper::IsTheSameUtcDay(std::int64_t utcSec0, std::int64_t utcSec1) {
  return FloorDiv(utcSec0, kSecondsPerDay) == FloorDiv(utcSec1, kSecondsPerDay);
}

int TimeHelper::GapDay(std::int64_t utcSec0, std::int64_t utcSec1) {
  const auto earlier = eng::WallClock::ToLocal(std::min(utcSec0, utcSec1));
  const auto later = eng::WallClock::ToLocal(std::max(utcSec0, utcSec1));
  // Counts midnights crossed, not 24-hour spans: 23:59 to 00:01 the next day gives 1. Swapping the
  // arguments gives the same result.
  return static_cast<int>(DayNumber(later) - DayNumber(earlier));
}

int TimeHelper::TimeSecondsElapsedToday(std::int64_t utc) {
  // Stays within 0 to 86399 even before 1970: -1 gives -1 + 86400 = 86399.
  return static_cast<int>(utc - FloorDiv(utc, kSecondsPerDay) * kSecondsPerDay);
}

int TimeHelper::TimeElapsedSecondsUtcToday() {
  eng::World* world = eng::World::Current();
  ISyncClock* clock = world ? world->GetService<ISyncClock>() : nullptr;
  return TimeSecondsElapsedToday(clock ? clock->ServerUtcSeconds() : DateTimeNow2JavaUtcSecond());
}

}  // namespace qJ
