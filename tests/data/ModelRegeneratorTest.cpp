// Regenerators: whole periods since the stamp, the maximum, spending, and changing clocks.
#include <gtest/gtest.h>

#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

class RegeneratorTest : public ModelTest {
 protected:
  // The energy shape: device clock, 360 s periods, may be granted above full.
  RecoveryData Energy() { return {*prefs, clock, "N", "T", 360, [this] { return max; }, true, false}; }
  // The free-spin shape: server clock, hourly, capped.
  RecoveryData Spins() { return {*prefs, clock, "N", "T", 3600, [this] { return max; }, false, true}; }
  void Set(const RecoveryData& r, int count, std::int64_t secondsAgo) {
    prefs->SetInt(r.KEY_NUM, count);
    prefs->SetString(r.KEY_TIME_STAMP, std::to_string(r.CurrentTimeSec() - secondsAgo));
  }
  int max = 30;
};

TEST_F(RegeneratorTest, AddsOneUnitPerWholePeriodUpToTheMaximumAndRestartsThePeriodNow) {
  struct Case {
    int count;
    std::int64_t secondsAgo;
    int expected;
    bool added;
  };
  const Case cases[] = {
      {10, 1000, 12, true},   // 280 s of the running period are dropped
      {29, 1000, 30, true},   // never past the maximum
      {10, 359, 10, false},   // one second short of a period
      {10, 360, 11, true},    // exactly one period
      {0, 36000, 30, true},   // a long absence fills up
      {30, 99999, 30, false}, // full: nothing runs
      {45, 99999, 45, false}, // above full (a grant): nothing runs either
      {10, -500, 10, false},  // the clock went back before the stamp: nothing until it passes it
  };
  for (const Case& c : cases) {
    RecoveryData r = Energy();
    Set(r, c.count, c.secondsAgo);
    const std::int64_t stampBefore = r.TimeStampSec();
    EXPECT_EQ(r.Regenerate(), c.added) << c.count << ", " << c.secondsAgo << " s ago";
    EXPECT_EQ(r.RemainNum(), c.expected) << c.count << ", " << c.secondsAgo << " s ago";
    EXPECT_EQ(r.TimeStampSec(), c.added ? r.CurrentTimeSec() : stampBefore);
  }
}

TEST_F(RegeneratorTest, SpendingFromFullStartsAPeriodAndSpendingBelowFullKeepsIt) {
  RecoveryData r = Energy();
  Set(r, 30, 5000);
  EXPECT_TRUE(r.ChangeRemainNum(-6));
  EXPECT_EQ(r.RemainNum(), 24);
  const std::int64_t started = r.CurrentTimeSec();
  EXPECT_EQ(r.TimeStampSec(), started);
  Advance(100);
  EXPECT_TRUE(r.ChangeRemainNum(-6));
  EXPECT_EQ(r.RemainNum(), 18);
  EXPECT_EQ(r.TimeStampSec(), started);
  EXPECT_EQ(r.RemainRecoveryTimeSec(), 260);
  EXPECT_FALSE(r.ChangeRemainNum(-19));
  EXPECT_EQ(r.RemainNum(), 18);
  // Grants may go past full (energy) or are capped (the other two).
  EXPECT_TRUE(r.ChangeRemainNum(40));
  EXPECT_EQ(r.RemainNum(), 58);
  RecoveryData capped = Spins();
  max = 3;
  capped.SetRemainNum(5);
  EXPECT_EQ(capped.RemainNum(), 3);
}

TEST_F(RegeneratorTest, TimeToFull) {
  RecoveryData r = Spins();
  max = 3;
  Set(r, 1, 600);
  EXPECT_EQ(r.RemainFullTimeSec(), 3000 + 3600);
  Set(r, 3, 600);
  EXPECT_EQ(r.RemainFullTimeSec(), 0);
}

TEST_F(RegeneratorTest, ServerClockRegeneratorsWaitForTheServerTime) {
  UseUnsynchronisedServer();
  RecoveryData r = Spins();
  max = 3;
  prefs->SetInt(r.KEY_NUM, 0);
  EXPECT_EQ(r.RemainFullTimeSec(), 3 * 3600);
  prefs->SetInt(r.KEY_NUM, 3);
  EXPECT_TRUE(r.ChangeRemainNum(-1));
  EXPECT_EQ(r.TimeStampSec(), 0);  // left full before any server time
  Advance(10 * kHour);
  EXPECT_FALSE(r.Regenerate());
  SynchroniseServer();
  r.SynTimeStamp();
  EXPECT_EQ(r.TimeStampSec(), Now());
  EXPECT_FALSE(r.Regenerate());
  Advance(kHour);
  EXPECT_TRUE(r.Regenerate());
  EXPECT_EQ(r.RemainNum(), 3);
}

TEST_F(RegeneratorTest, DeviceClockRegeneratorsRunWithoutTheServer) {
  UseUnsynchronisedServer();
  RecoveryData r = Energy();
  Set(r, 10, 720);
  EXPECT_TRUE(r.Regenerate());
  EXPECT_EQ(r.RemainNum(), 12);
  r.SynTimeStamp();  // only server-clock instances take a server stamp
  EXPECT_EQ(r.TimeStampSec(), r.CurrentTimeSec());
}

TEST_F(RegeneratorTest, AClockMovedForwardPaysItsWholePeriodsAndOneMovedBackPaysNothing) {
  RecoveryData r = Energy();
  Set(r, 10, 0);
  Advance(-kDay);
  EXPECT_FALSE(r.Regenerate());
  EXPECT_EQ(r.RemainNum(), 10);
  Advance(kDay + 3 * 360 + 10);
  EXPECT_TRUE(r.Regenerate());
  EXPECT_EQ(r.RemainNum(), 13);
}

TEST_F(ModelTest, TheModelsRegeneratorsFollowTheItemsOwned) {
  GXModel& m = MakeModel();
  EXPECT_EQ(m.EnergyManager().recoveryTimeSec, 360);
  EXPECT_EQ(m.FreeHPManager().recoveryTimeSec, 3600);
  EXPECT_EQ(m.FreeSpinManager().recoveryTimeSec, 8 * 3600);
  EXPECT_EQ(m.MaxFreeTrainNum(), 3);
  m.Props().SetIsDoubleTrain(true);
  EXPECT_EQ(m.MaxFreeTrainNum(), 6);
  EXPECT_EQ(m.EnergyManager().MaxNum(), 30);
  m.Props().SetIsDoubleEnergy(true);
  EXPECT_EQ(m.EnergyManager().MaxNum(), 60);
}

TEST_F(ModelTest, AFreeSpinComingBackResetsTheGoldSpinPrice) {
  GXModel& m = MakeModel();
  m.SetSpinWithGoldNum(4);
  EXPECT_TRUE(m.FreeSpinManager().ChangeRemainNum(-1));
  Advance(8 * kHour - 1);
  EXPECT_FALSE(m.UpdateFreeSpin());
  EXPECT_EQ(m.SpinWithGoldNum(), 4);
  Advance(1);
  EXPECT_TRUE(m.UpdateFreeSpin());
  EXPECT_EQ(m.SpinWithGoldNum(), 0);
}

TEST_F(ModelTest, ServerTimeArrivingStampsTheRegeneratorsAndRefreshesTheDailyEvent) {
  UseUnsynchronisedServer();
  GXModel& m = MakeModel();
  EXPECT_TRUE(m.FreeHPManager().ChangeRemainNum(-1));
  EXPECT_EQ(m.FreeHPManager().TimeStampSec(), 0);
  const int type = m.DailyEvent().CurrentRewardType();
  SynchroniseServer();
  m.SynServerTime();
  EXPECT_EQ(m.FreeHPManager().TimeStampSec(), Now());
  EXPECT_EQ(m.DailyEvent().CurrentRewardType(), (type + 1) % 3);
}

}  // namespace
}  // namespace Database::test
