#pragma once
#include <cstdint>

#include "engine/core/WallClock.h"

namespace qJ {

// Epoch seconds (whole seconds since 1970-01-01 00:00 UTC) to calendar date-times and back,
// same-day tests and whole calendar days between two times. Local means the device's time zone.
class TimeHelper {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;  // a tick is 100 ns
  static constexpr std::int64_t kSecondsPerDay = 86'400;

  static eng::LocalDateTime JavaUtcSecondToLocalDateTime(std::int64_t second);
  static eng::LocalDateTime JavaUtcSecondToUtcDateTime(std::int64_t second);
  static std::int64_t Ticks2Second(std::int64_t ticks) { return ticks / kTicksPerSecond; }
  // The device clock's current epoch second.
  static std::int64_t DateTimeNow2JavaUtcSecond();

  // Same year and same day of the year, in whatever zone the two date-times are.
  static bool IsTheSameDay(const eng::LocalDateTime& a, const eng::LocalDateTime& b);
  // Two tick counts (since 0001-01-01) on the same calendar day, compared as they are.
  static bool IsTheSameTickDay(std::int64_t tick1, std::int64_t tick2);
  static bool IsTheSameLocalDay(std::int64_t utcSec0, std::int64_t utcSec1);
  static bool IsTheSameUtcDay(std::int64_t utcSec0, std::int64_t utcSec1);
  // Local calendar days from the earlier time to the later one.
  static int GapDay(std::int64_t utcSec0, std::int64_t utcSec1);
  // Seconds since UTC midnight of the epoch second.
  static int TimeSecondsElapsedToday(std::int64_t utc);
  // Seconds since UTC midnight now, by the synchronised server clock; read afresh each time, so
  // it starts again from 0 at UTC midnight.
  static int TimeElapsedSecondsUtcToday();
};

}  // namespace qJ
