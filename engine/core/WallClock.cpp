/*
 * Converts between UTC seconds and calendar fields through the C library, and reads the current
 * time from the system clock unless a fixed time is set. The conversions never look at the fixed
 * time; the local ones follow the process's time zone.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace eng {
namespace {

LocalDateTime FromTm(const std::tm& t) {
  LocalDateTime d;
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.hour = t.tm_hour;
  d.minute = t.tm_min;
  d.second = t.tm_sec;
  d.dayOfWeek = t.tm_wday;
  d.dayOfYear = t.tm_yday + 1;
  d.utcOffsetSeconds = t.tm_gmtoff;
  return d;
}

// Weekday, day of year and offset are not passed on. The C library normalises the rest, so 32
// January becomes 1 February.
std::tm ToTm(const LocalDateTime& d) {
  std::tm t{};
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  // Negative lets mktime decide from the zone's rules whether summer time applies.
  t.tm_isdst = -1;
  return t;
}

}  // namespace

double WallClock::UtcNow() const {
  if (fixedUtc_) return *fixedUtc_;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime WallClock::ToLocal(std::int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm out{};
  localtime_r(&t, &out);
  return FromTm(out);
}

LocalDateTime WallClock::ToUtc(std::int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm out{};
  gmtime_r(&t, &out);
  return FromTm(out);
}

// mktime returns -1 on failure, which is also the second before the epoch.
std::int64_t WallClock::FromLocal(const LocalDateTime& local) {
  std::tm t = ToTm(local);
  return static_cast<std::int64_t>(std::mktime(&t));
}

std::int64_t WallClock::FromUtc(const LocalDateTime& utc) {
  std::tm t = ToTm(utc);
  t.tm_isdst = 0;
  return static_cast<std::int64_t>(timegm(&t));
}

void WallClock::SetTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

}  // namespace eng
