#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A calendar date and time in some time zone.
struct LocalDateTime {
  int year = 1970;
  int month = 1;       // 1..12
  int day = 1;         // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;   // 0 = Sunday
  int dayOfYear = 1;   // 1..366
  long utcOffsetSeconds = 0;
};

// The wall clock: UTC seconds and their local date-time in the system's time zone. Tests fix the
// time and set the zone.
class WallClock {
 public:
  // UTC seconds since 1970, with fractions.
  double UtcNow() const;
  std::int64_t UtcSeconds() const { return static_cast<std::int64_t>(UtcNow()); }
  // A fixed UTC time for tests (nothing: the system clock again).
  void SetFixedUtc(std::optional<double> utc) { fixedUtc_ = utc; }
  void AdvanceFixed(double seconds) {
    if (fixedUtc_) *fixedUtc_ += seconds;
  }

  // The date-time of `utcSeconds` in the local time zone, and back.
  static LocalDateTime ToLocal(std::int64_t utcSeconds);
  static LocalDateTime ToUtc(std::int64_t utcSeconds);
  static std::int64_t FromLocal(const LocalDateTime& local);
  static std::int64_t FromUtc(const LocalDateTime& utc);
  // Sets the process's time zone ("UTC", "Asia/Tokyo", "EST+5"...), as the TZ variable does.
  static void SetTimeZone(const std::string& zone);

 private:
  std::optional<double> fixedUtc_;
};

}  // namespace eng
