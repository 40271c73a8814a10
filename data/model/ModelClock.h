#pragma once
#include <cstdint>

#include "engine/core/WallClock.h"

namespace Database {

class ServerClock;

// The clocks of the saved model: the device's UTC clock, the device's local time zone (the
// process's zone, eng::WallClock::SetTimeZone) and the synchronised server clock. Without a server
// clock (off the phone's host) the device clock stands in for it and counts as synchronised.
// Tests fix the device time, the zone and the server clock.
class ModelClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;           // a tick is 100 ns
  static constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;  // ticks from 0001-01-01 to 1970-01-01
  static constexpr std::int64_t kSecondsPerDay = 86'400;
  static constexpr std::int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;

  explicit ModelClock(const eng::WallClock& device, ServerClock* server = nullptr)
      : device_(device), server_(server) {}

  // --- device clock ---
  std::int64_t DeviceUtcSeconds() const;         // Unix seconds
  std::int64_t DeviceUtcTicks() const;           // ticks since 0001-01-01 UTC
  std::int64_t DeviceSecondsSinceYear1() const;  // DeviceUtcTicks in whole seconds
  std::int64_t LocalTicksNow() const;            // the local wall-clock time in ticks since 0001-01-01

  // --- server clock ---
  bool IsServerSynchronised() const;
  std::int64_t ServerUtcSeconds() const;  // 0 while not synchronised
  // The server time once synchronised, else the device's UTC time; never the 0 of "no answer yet".
  std::int64_t ServerOrDeviceUtcSeconds() const;

  // --- calendar days (days since 1970-01-01, local days in the process's time zone) ---
  static std::int64_t LocalDay(std::int64_t utcSeconds);
  static std::int64_t UtcDay(std::int64_t utcSeconds);
  static bool IsSameLocalDay(std::int64_t utcSec0, std::int64_t utcSec1) { return LocalDay(utcSec0) == LocalDay(utcSec1); }
  static bool IsSameUtcDay(std::int64_t utcSec0, std::int64_t utcSec1) { return UtcDay(utcSec0) == UtcDay(utcSec1); }
  // Local calendar days from `from` to `to`: negative when `to` lies on an earlier day.
  static std::int64_t LocalDayGap(std::int64_t from, std::int64_t to) { return LocalDay(to) - LocalDay(from); }
  // The calendar day of a tick count, taken as it is (no zone).
  static std::int64_t TickDay(std::int64_t ticks);

 private:
  const eng::WallClock& device_;
  ServerClock* server_;  // none: the device clock stands in
};

}  // namespace Database
