// The saved model's own rules: level stars and unlocks, prices, the limited-time offer.
#include <gtest/gtest.h>

#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

TEST_F(ModelTest, StoredStarsOnlyRiseAndThreeStarsMarkTheLevel) {
  struct Case {
    int stored;
    int result;
    int expected;
    bool first3StarAfter;
  };
  const Case cases[] = {
      {3, 1, 3, true},    // a worse result keeps the best
      {3, 3, 3, false},   // three stars again set the flag again
      {1, 4, 1, true},    // above three: nothing stored
      {-2, -1, -1, true}, // entering a never-played level
      {0, -1, 0, true},   // entering a finished one changes nothing
      {0, 2, 2, true},
  };
  GXModel& m = MakeModel();
  for (const Case& c : cases) {
    prefs->SetInt("KEY_STAR_OF_LEVEL1", c.stored);
    prefs->SetInt("KEY_IS_FIRST_3_STAR1", 0);
    m.SetStarOfLevel(1, c.result);
    EXPECT_EQ(m.GetStarOfLevel(1), c.expected) << c.stored << " then " << c.result;
    EXPECT_EQ(m.IsFirst3Star(1), c.first3StarAfter) << c.stored << " then " << c.result;
  }
}

TEST_F(ModelTest, UnlockingFollowsTheLastUnlockedLevelAndStopsAtTheListsEnd) {
  struct Case {
    int unlocked;
    int finished;
    int expected;
  };
  // The fixture's list has four ordinary levels (and three training rows).
  const Case cases[] = {{2, 1, 3}, {3, 0, 3}, {4, 3, 4}, {9, 2, 4}};
  GXModel& m = MakeModel();
  for (const Case& c : cases) {
    m.SetUnlockLevelNum(c.unlocked);
    m.UpdateUnlockLevelNum(c.finished);
    EXPECT_EQ(m.UnlockLevelNum(), c.expected) << c.unlocked << ", finished " << c.finished;
  }
}

TEST_F(ModelTest, FirstUnpassedLevelAndOwnedStars) {
  for (int i = 0; i < 8; ++i) tableFiles.Add("Excel/#Level", {{"LevelID", std::to_string(100 + i)}, {"Order", std::to_string(10 + i)}});
  GXModel& m = MakeModel();
  const int stars[] = {3, 2, 0, 1, 2, 2, 3, 1};
  for (int i = 0; i < 8; ++i) m.SetStarOfLevel(i, stars[i]);
  m.SetUnlockLevelNum(3);
  EXPECT_EQ(m.GetFirstUnpassLevel(), 2);  // fewer than five unlocked: the last one
  EXPECT_EQ(m.GetOwnedStarNum(), 5);
  m.SetUnlockLevelNum(8);
  EXPECT_EQ(m.GetFirstUnpassLevel(), 2);
  m.SetStarOfLevel(2, 1);
  EXPECT_EQ(m.GetFirstUnpassLevel(), 7);  // every unlocked level has a star
  EXPECT_EQ(m.GetOwnedStarNum(), 15);
  EXPECT_TRUE(m.IsEnableExit());
}

TEST_F(ModelTest, HPTrainingPricesStepFromCashToGoldWithoutAFreeTraining) {
  // Cash steps of 1000 up to 5500: five whole steps, so the sixth training is the first in gold
  // and costs one gold step, never 0.
  struct Case {
    int paidSoFar;
    int costType;
    int cost;
  };
  const Case cases[] = {{1, 0, 1000}, {5, 0, 5000}, {6, 1, 10}, {7, 1, 20}, {20, 1, 50}, {0, 0, 1000}, {-3, 0, 1000}};
  GXModel& m = MakeModel();
  for (const Case& c : cases) {
    m.SetNumHPUpgradeWithGold(c.paidSoFar);
    EXPECT_EQ(m.GetCostTypeTrainHP(), c.costType) << c.paidSoFar;
    EXPECT_EQ(m.GetCostTrainHP(), c.cost) << c.paidSoFar;
  }
}

TEST_F(ModelTest, HPGainsStopAtTheMaximum) {
  GXModel& m = MakeModel();
  m.SetHP(395);
  EXPECT_FALSE(m.IsReachMaxHP());
  m.UpgradeHP(10);
  EXPECT_EQ(m.HP(), 400);
  EXPECT_TRUE(m.IsReachMaxHP());
}

TEST_F(ModelTest, GoldSpinPriceGrowsPerSpinUpToItsCap) {
  struct Case {
    int spinsSoFar;
    int cost;
  };
  const Case cases[] = {{0, 2}, {3, 10}, {11, 30}, {50, 30}, {-4, 2}};
  GXModel& m = MakeModel();
  for (const Case& c : cases) {
    m.SetSpinWithGoldNum(c.spinsSoFar);
    EXPECT_EQ(m.GetCostSpinWithGold(), c.cost) << c.spinsSoFar;
  }
  m.SetSpinStarNum(5);
  EXPECT_EQ(m.SpinStarNum(), 3);
}

TEST_F(ModelTest, TheOfferIsOpenForItsWholeHours) {
  struct Case {
    double durationHour;
    std::int64_t startedSecondsAgo;
    bool open;
  };
  const Case cases[] = {{24.9, 23 * kHour + 1800, true}, {23.9, 23 * kHour + 1800, false}, {24.0, 0, true}};
  for (const Case& c : cases) {
    tableFiles.Set("Excel/#LTOffer", 0, "DurationHour", std::to_string(c.durationHour));
    GXModel& m = MakeModel();
    m.SetLtoStartTimeTicks(clock.DeviceUtcTicks() - c.startedSecondsAgo * ModelClock::kTicksPerSecond);
    EXPECT_EQ(m.IsLtoOpen(), c.open) << c.durationHour;
  }
  for (const std::int64_t closed : {GXModel::kLtoNotStarted, GXModel::kLtoBought, std::int64_t{0}}) {
    model->SetLtoStartTimeTicks(closed);
    EXPECT_FALSE(model->IsLtoOpen()) << closed;
  }
}

TEST_F(ModelTest, BuyingTheOfferGrantsItsWeaponGoldAndNoAdsThenMarksItBought) {
  UseFile();
  GXModel& m = MakeModel();
  m.BuyLto(*m.LtOfferBean());
  EXPECT_EQ(m.LtoStartTimeTicks(), GXModel::kLtoBought);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  GXModel& next = Restart();
  EXPECT_TRUE(next.Weapon().IsBought("Weapon_3"));
  EXPECT_EQ(next.Gold(), 130);
  EXPECT_TRUE(next.IsAdFree());
  EXPECT_EQ(host.Count("setAdFree 1"), 1);
}

TEST_F(ModelTest, TheTutorialReportsEachStepItMovesPast) {
  GXModel& m = MakeModel();
  host.calls.clear();
  m.SetTutorialStep(1);  // past the row of Order 0, whose Step is 1
  m.SetTutorialStep(5);  // a jump reports nothing
  m.SetTutorialStep(6);  // no row of Order 5
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Tutorial_Complete 1"}));
  EXPECT_EQ(m.TutorialStep(), 6);
}

TEST_F(ModelTest, OnlyTheFirstRealMoneyPurchaseIsReported) {
  GXModel& m = MakeModel();
  m.SkarrowFirstDollarConsume("cash", "1.99");
  m.SkarrowFirstDollarConsume("gold", "4.99");
  EXPECT_EQ(host.Count("First_Dollar_Consumed cash 1.99"), 1);
  EXPECT_EQ(host.Count("First_Dollar_Consumed gold 4.99"), 0);
  EXPECT_FALSE(m.OneShot().FirstDollarConsume());
}

}  // namespace
}  // namespace Database::test
