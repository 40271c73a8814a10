/*
 * Checks the accumulating timer, day comparisons in local time and UTC, second and tick
 * conversions, and the seconds elapsed in the current UTC day. The calendar tests run in the Tokyo
 * time zone, which their fixture sets and then puts back to UTC. The last test fixes the world's
 * clock and then registers a server clock as a service, so its results don't depend on when it
 * runs.
 */
#include "framework/time/ISyncClock.h"
#include "framework/time/TimeAcc.h"
#include "framework/time/TimeHelper.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

TEST(TimeAccTest, FiresWhenTheSumReachesItsDurationAndDropsTheOvershoot) {
  TimeAcc repeating(1.0f, false);
  EXPECT_FALSE(repeating.Update(0.6f));
  // 0.6 + 0.6 = 1.2 passes 1.0; the sum then returns to 0 and the extra 0.2 is not carried over.
  EXPECT_TRUE(repeating.Update(0.6f));
  EXPECT_FLOAT_EQ(repeating.acc, 0.0f);
  EXPECT_FALSE(repeating.Update(0.6f));

  // With true the timer fires once and stays silent, even for 5 seconds, until Reset gives it a
  // new duration.
  TimeAcc once(0.5f, true);
  EXPECT_TRUE(once.Update(0.5f));
  EXPECT_FALSE(once.Update(5.0f));
  once.Reset(2.0f);
  EXPECT_FALSE(once.Update(1.0f));
  EXPECT_TRUE(once.Update(1.0f));
}

// 2024-03-10 in Tokyo (UTC+9, no daylight saving): local midnight is 15:00 UTC the day before.
constexpr std::int64_t kTokyoMidnight = 1710000000 - (1710000000 + 9 * 3600) % 86400;

class CalendarDays : public ::testing::Test {
 protected:
  CalendarDays() { eng::WallClock::SetTimeZone("Asia/Tokyo"); }
  ~CalendarDays() override { eng::WallClock::SetTimeZone("UTC"); }
};

struct DayCase {
  const char* name;
  std::int64_t a, b;
  int gapDays;
  bool sameLocalDay, sameUtcDay;
};

// Gaps count calendar days, not spans of 24 hours: 23:59 to 00:01 is two minutes but gives 1, and
// the week case is 50 seconds short of seven full days but gives 7.
TEST_F(CalendarDays, DaysBetweenTimesFollowTheLocalCalendar) {
  const std::int64_t m = kTokyoMidnight;
  const DayCase cases[] = {
      {"same local day, either order", m + 3600, m + 7200, 0, true, true},
      {"same local day, reversed", m + 7200, m + 3600, 0, true, true},
      {"23:59 and 00:01 the next day", m - 60, m + 60, 1, false, true},
      {"either side of UTC midnight", m + 8 * 3600, m + 10 * 3600, 0, true, false},
      {"a week later", m + 100, m + 7 * 86400 + 50, 7, false, false},
      {"across a year end", 1704034800 - 60, 1704034800 + 60, 1, false, true},  // 2024-01-01 00:00 Tokyo
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TimeHelper::GapDay(c.a, c.b), c.gapDays);
    EXPECT_EQ(TimeHelper::IsTheSameLocalDay(c.a, c.b), c.sameLocalDay);
    EXPECT_EQ(TimeHelper::IsTheSameUtcDay(c.a, c.b), c.sameUtcDay);
  }
  EXPECT_EQ(TimeHelper::JavaUtcSecondToLocalDateTime(m).hour, 0);
  EXPECT_EQ(TimeHelper::JavaUtcSecondToUtcDateTime(m).hour, 15);
}

TEST_F(CalendarDays, SecondsOfTheUtcDayAndTicks) {
  EXPECT_EQ(TimeHelper::TimeSecondsElapsedToday(86399), 86399);
  EXPECT_EQ(TimeHelper::TimeSecondsElapsedToday(86400), 0);
  // The zone is still Tokyo, so 15 hours rather than 0 shows that the count runs from UTC
  // midnight.
  EXPECT_EQ(TimeHelper::TimeSecondsElapsedToday(kTokyoMidnight), 15 * 3600);
  EXPECT_EQ(TimeHelper::Ticks2Second(19'999'999), 1);
  // One day is 86400 * 10,000,000 = 864,000,000,000 ticks, so the day changes exactly at that
  // value.
  EXPECT_TRUE(TimeHelper::IsTheSameTickDay(0, 863'999'999'999));
  EXPECT_FALSE(TimeHelper::IsTheSameTickDay(863'999'999'999, 864'000'000'000));
}

class ServerClock : public ISyncClock {
 public:
  std::int64_t now = 0;
  std::int64_t ServerUtcSeconds() override { return now; }
};

class UtcToday : public FrameworkTest {};

TEST_F(UtcToday, SecondsTodayFollowTheSynchronisedClockAcrossMidnight) {
  world.Clock().SetFixedUtc(86400.0 * 20 + 100);
  EXPECT_EQ(TimeHelper::TimeElapsedSecondsUtcToday(), 100);  // the device clock without a server clock
  auto server = std::make_shared<ServerClock>();
  // The test keeps its own pointer to the clock so it can move the time after registering it.
  world.SetService<ISyncClock>(server);
  server->now = 86400 * 30 - 2;
  EXPECT_EQ(TimeHelper::TimeElapsedSecondsUtcToday(), 86398);
  server->now += 5;  // the game runs on past UTC midnight
  // 86400 * 30 - 2 + 5 is 3 seconds into the next day, so the value is worked out afresh from the
  // server clock on each call.
  EXPECT_EQ(TimeHelper::TimeElapsedSecondsUtcToday(), 3);
}

}  // namespace
}  // namespace qJ::test
