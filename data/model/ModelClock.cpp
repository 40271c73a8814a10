/*
 * Reads the device and server clocks and turns their times into ticks and calendar days. Server
 * questions fall back to the device clock when no server clock was given, and day numbers go
 * through FloorDiv so that times before 1970 count correctly.
 */
#include "data/model/ModelClock.h"

#include <cmath>

#include "data/model/ServerClock.h"

namespace Database {
namespace {

// Saved times can hold anything; beyond a few million years a day number means nothing anyway.
constexpr std::int64_t kTimeLimit = 100'000'000'000'000;  // seconds

std::int64_t Clamp(std::int64_t utcSeconds) {
  return utcSeconds < -kTimeLimit ? -kTimeLimit : (utcSeconds > kTimeLimit ? kTimeLimit : utcSeconds);
}

// Rounds down where C++ division rounds toward zero: -1 / 86400 gives 0, corrected to day -1.
// Assumes a positive divisor.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t q = value / divisor;
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

}  // namespace

std::int64_t ModelClock::DeviceUtcSeconds() const { return static_cast<std::int64_t>(std::floor(device_.UtcNow())); }

std::int64_t ModelClock::DeviceUtcTicks() const {
  return kEpochTicks + static_cast<std::int64_t>(std::floor(device_.UtcNow() * static_cast<double>(kTicksPerSecond)));
}

std::int64_t ModelClock::DeviceSecondsSinceYear1() const { return DeviceUtcTicks() / kTicksPerSecond; }

std::int64_t ModelClock::LocalTicksNow() const {
  const std::int64_t offset = eng::WallClock::ToLocal(DeviceUtcSeconds()).utcOffsetSeconds;
  return DeviceUtcTicks() + offset * kTicksPerSecond;
}

bool ModelClock::IsServerSynchronised() const { return server_ ? server_->IsSynchronised() : true; }

std::int64_t ModelClock::ServerUtcSeconds() const { return server_ ? server_->UtcSeconds() : DeviceUtcSeconds(); }

// Asks for synchronisation first, because an unsynchronised server clock answers 0, which would
// read as 1970.
std::int64_t ModelClock::ServerOrDeviceUtcSeconds() const {
  return IsServerSynchronised() ? ServerUtcSeconds() : DeviceUtcSeconds();
}

std::int64_t ModelClock::LocalDay(std::int64_t utcSeconds) {
  // Clamping first keeps the sum with the zone offset far from 64-bit overflow.
  const std::int64_t t = Clamp(utcSeconds);
  return FloorDiv(t + eng::WallClock::ToLocal(t).utcOffsetSeconds, kSecondsPerDay);
}

std::int64_t ModelClock::UtcDay(std::int64_t utcSeconds) { return FloorDiv(utcSeconds, kSecondsPerDay); }

std::int64_t ModelClock::TickDay(std::int64_t ticks) { return FloorDiv(ticks, kTicksPerDay); }

}  // namespace Database
