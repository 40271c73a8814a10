// The daily features' day rules across local and UTC midnight, in a zone nine hours east of UTC:
// local midnight comes at 15:00 UTC, UTC midnight at 09:00 local.
#include <gtest/gtest.h>

#include "data/tables/DailyBonusBean.h"
#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

// kNoon is 21:00 local; these are offsets from it.
constexpr std::int64_t kBeforeLocalMidnight = 2 * 3600 + 59 * 60;  // 23:59 local, same UTC day
// 10860 seconds after 21:00 local, which is 15:01 UTC.
constexpr std::int64_t kAfterLocalMidnight = 3 * 3600 + 60;        // 00:01 local, same UTC day
// 43140 seconds after 12:00 UTC, which is 08:59 local.
constexpr std::int64_t kBeforeUtcMidnight = 11 * 3600 + 59 * 60;   // 23:59 UTC, next local day
// 43260 seconds after 12:00 UTC, which is 09:01 local.
constexpr std::int64_t kAfterUtcMidnight = 12 * 3600 + 60;         // 00:01 UTC, same local day

// The clock itself stands still: a case stores one login and hands UpdateLoginTime the time of the
// next. Climbing depends on the local calendar day, not on elapsed hours, so two minutes can be a
// new day and nine hours can be none.
TEST_F(ModelTest, TheLoginLadderClimbsOnConsecutiveLocalDays) {
  struct Case {
    const char* what;
    int day;
    std::int64_t login;  // the stored login, seconds after kNoon
    std::int64_t later;  // the new login, seconds after the stored one
    int expectedDay;
    bool claimsCleared;
    bool loginMoved;
  };
  // In the second case the gap is 43260 - 10860 = 32400 seconds, nine hours within one local day.
  // After day 7 the ladder starts again at 1 with its claims cleared, as it does after a gap or a
  // clock set back.
  const Case cases[] = {
      {"two minutes across local midnight", 3, kBeforeLocalMidnight, 120, 4, false, true},
      {"same local day across UTC midnight", 3, kAfterLocalMidnight, kAfterUtcMidnight - kAfterLocalMidnight, 3,
       false, false},
      {"day 7, then the next day", 7, 0, kDay, 1, true, true},
      {"two days later", 3, 0, 2 * kDay, 1, true, true},
      {"an earlier day", 3, 0, -kDay, 1, true, true},
  };
  for (const Case& c : cases) {
    GXModel& m = MakeModel();
    const std::int64_t login = Now() + c.login;
    GXDailyBonus& gift = m.DailyBonus();
    gift.SetLastLoginTimeUtcSec(login);
    gift.SetNumConsecutiveLoginDay(c.day);
    gift.SetIsClaimed(1, true);
    // A value other than 0, so the reset that comes with a new login day can be seen. It happens
    // on a climb as well as on a restart.
    m.SetSpinStarNum(2);
    gift.UpdateLoginTime(login + c.later);
    EXPECT_EQ(gift.NumConsecutiveLoginDay(), c.expectedDay) << c.what;
    EXPECT_EQ(gift.IsClaimed(1), !c.claimsCleared) << c.what;
    EXPECT_EQ(gift.LastLoginTimeUtcSec(), c.loginMoved ? login + c.later : login) << c.what;
    EXPECT_EQ(m.SpinStarNum(), c.loginMoved ? 0 : 2) << c.what;
  }
}

TEST_F(ModelTest, AGiftDayIsPaidThenMarkedThenSaved) {
  UseFile();
  GXModel& m = MakeModel();
  GXDailyBonus& gift = m.DailyBonus();
  // The ladder stands at day 2, so days 1 and 2 can be claimed and day 3 cannot.
  gift.SetNumConsecutiveLoginDay(2);
  EXPECT_TRUE(gift.HasUnClaimed());
  int paid = 0;
  // Runs inside ClaimDay, which is the only moment when the order can be seen: the day must still
  // be unmarked while its reward is being added.
  const auto grant = [&](const PMConfig::DailyBonusBean& rewards) {
    EXPECT_FALSE(gift.IsClaimed(rewards.Day)) << "marked before it was paid";
    paid += rewards.nReward1;
    m.SetCash(m.Cash() + rewards.nReward1);
  };
  EXPECT_FALSE(gift.ClaimDay(3, grant));  // not reached yet
  EXPECT_TRUE(gift.ClaimDay(1, grant));
  EXPECT_FALSE(gift.ClaimDay(1, grant));  // already claimed
  EXPECT_TRUE(gift.ClaimDay(2, grant));
  EXPECT_EQ(paid, 200);
  EXPECT_FALSE(gift.HasUnClaimed());
  // ClaimDay saves by itself, so the payment and the mark reach the file together without a
  // separate save here.
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  GXModel& next = Restart();
  // 2000 cash at the start plus the 200 from days 1 and 2.
  EXPECT_EQ(next.Cash(), 2200);
  EXPECT_TRUE(next.DailyBonus().IsClaimed(2));
}

class GoldPlanTest : public ModelTest {
 protected:
  // Claims as the game would, adding the payment to the model's gold, and returns the amount paid.
  // Needs MakeModel first, since it reads the fixture's model.
  int Claim() {
    return model->Bonus199().ClaimBonus([this](int gold) { model->SetGold(model->Gold() + gold); });
  }
};

TEST_F(GoldPlanTest, PaysTheJoinDayThenEachLaterLocalDayOnce) {
  GXBonus199& plan = MakeModel().Bonus199();
  EXPECT_EQ(plan.AvailableNum(), 10);  // not bought: the offer's daily amount
  // The offer shows 10, but nothing is paid before the plan is joined.
  EXPECT_EQ(Claim(), 0);
  plan.JoinBonus();
  EXPECT_EQ(plan.AvailableNum(), 10);
  EXPECT_EQ(Claim(), 10);
  EXPECT_EQ(plan.AvailableNum(), 0);
  EXPECT_EQ(Claim(), 0);
  Advance(kAfterLocalMidnight);  // a new local day, the same UTC day
  EXPECT_EQ(plan.AvailableNum(), 10);
  Advance(2 * kDay);
  // Three unpaid local days at 10 each: the one that began just after midnight and the two after
  // it.
  EXPECT_EQ(plan.AvailableNum(), 30);  // missed days add up
  EXPECT_EQ(Claim(), 30);
  EXPECT_EQ(plan.ClaimedNum(), 40);
  // The plan holds 300, and 10 + 30 have been paid.
  EXPECT_EQ(plan.TotalRemainNum(), 260);
  // 30 gold at the start plus the 40 claimed.
  EXPECT_EQ(model->Gold(), 30 + 40);
  EXPECT_TRUE(plan.HasEntrance());
  EXPECT_FALSE(plan.HasNew());
}

TEST_F(GoldPlanTest, NeverPaysMoreThanThePlanHolds) {
  GXBonus199& plan = MakeModel().Bonus199();
  plan.JoinBonus();
  EXPECT_EQ(Claim(), 10);
  Advance(40 * kDay);
  // Forty days would come to 400, but only 300 - 10 is left in the plan.
  EXPECT_EQ(plan.AvailableNum(), 290);
  EXPECT_EQ(Claim(), 290);
  EXPECT_EQ(plan.ClaimedNum(), 300);
  EXPECT_FALSE(plan.HasEntrance());
  EXPECT_FALSE(plan.HasNew());
  Advance(kDay);
  EXPECT_EQ(Claim(), 0);
}

TEST_F(GoldPlanTest, BeforeTheServerTimeArrivesTheDeviceClockStampsTheJoinAndTheClaims) {
  UseUnsynchronisedServer();
  GXBonus199& plan = MakeModel().Bonus199();
  plan.JoinBonus();
  EXPECT_EQ(plan.JoinTimeSec(), Now());
  EXPECT_EQ(plan.AvailableNum(), 10);  // not the whole plan for a join "in 1970"
  // Without a usable join time the days would be counted from the epoch and the payment would run
  // up to the plan's limit.
  EXPECT_EQ(Claim(), 10);
  EXPECT_EQ(plan.LastClaimTimeSec(), Now());
  EXPECT_EQ(Claim(), 0);  // not again on every tap
  // The server answers the same day: nothing more to collect today.
  SynchroniseServer();
  // The switch from the device clock to the server's must not make the stamped claim look like one
  // from another day.
  EXPECT_EQ(Claim(), 0);
}

TEST_F(GoldPlanTest, AClockMovedBackPaysNothingUntilANewDayAfterTheLastClaim) {
  UseUnsynchronisedServer();
  GXBonus199& plan = MakeModel().Bonus199();
  plan.JoinBonus();
  Advance(3 * kDay);
  // The join day and three more, at 10 each.
  EXPECT_EQ(Claim(), 40);
  Advance(-kDay);
  // The clock is now before the last claim, and the result is 0, not a negative amount.
  EXPECT_EQ(plan.AvailableNum(), 0);
  EXPECT_EQ(Claim(), 0);
  Advance(-5 * kDay);  // before the join day
  EXPECT_EQ(plan.AvailableNum(), 0);
  // Counted from the join the clock has gone 3, 2, -3 and is now at 3 again, the day already paid
  // for.
  Advance(6 * kDay);  // back on the claim's day
  EXPECT_EQ(Claim(), 0);
  Advance(kDay);
  EXPECT_EQ(Claim(), 10);
  EXPECT_EQ(plan.ClaimedNum(), 50);
}

TEST_F(GoldPlanTest, AClaimIsPaidThenStampedThenSaved) {
  UseFile();
  GXBonus199& plan = MakeModel().Bonus199();
  plan.JoinBonus();
  const int paid = plan.ClaimBonus([&](int gold) {
    // The stamp is still 0 during the callback, so the gold is in the model before the claim is
    // recorded.
    EXPECT_EQ(plan.LastClaimTimeSec(), 0) << "stamped before it was paid";
    model->SetGold(model->Gold() + gold);
  });
  EXPECT_EQ(paid, 10);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  EXPECT_EQ(Restart().Gold(), 40);
  // Restart has replaced the fixture's model, so this reads the saved stamp and not the old
  // object's memory.
  EXPECT_EQ(model->Bonus199().AvailableNum(), 0);
}

TEST_F(GoldPlanTest, PopsUpByItselfOncePerLocalDay) {
  GXBonus199& plan = MakeModel().Bonus199();
  EXPECT_TRUE(plan.IsNeedPopUp());
  plan.PopUp();
  EXPECT_FALSE(plan.IsNeedPopUp());
  Advance(kBeforeLocalMidnight);
  EXPECT_FALSE(plan.IsNeedPopUp());
  // Only 120 seconds, from 23:59 to 00:01 local.
  Advance(kAfterLocalMidnight - kBeforeLocalMidnight);
  EXPECT_TRUE(plan.IsNeedPopUp());
}

// Unlike the login ladder and the gold plan, the event changes at UTC midnight. The reward types
// run 0, 1, 2 and then 0 again, and one refresh moves a single step however many days have passed.
TEST_F(ModelTest, TheDailyEventStepsOncePerUtcDay) {
  GXDailyEvent& event = MakeModel().DailyEvent();
  event.SetCurrentRewardType(2);
  event.SetLastRefreshTimeUtcSec(Now());
  EXPECT_FALSE(event.RefreshEvent());
  Advance(kAfterLocalMidnight);  // a new local day is no new event day
  EXPECT_FALSE(event.RefreshEvent());
  Advance(kAfterUtcMidnight - kAfterLocalMidnight);
  EXPECT_TRUE(event.RefreshEvent());
  EXPECT_EQ(event.CurrentRewardType(), 0);
  EXPECT_EQ(event.CurrentRewardNum(), 10);
  EXPECT_FALSE(event.RefreshEvent());
  Advance(3 * kDay);  // days without a refresh still step once
  EXPECT_TRUE(event.RefreshEvent());
  EXPECT_EQ(event.CurrentRewardType(), 1);
  // A stored type outside the three pays nothing and leads back to type 0, so a bad value does not
  // last.
  event.SetCurrentRewardType(5);
  EXPECT_EQ(event.CurrentRewardNum(), 0);
  EXPECT_EQ(event.NextRewardType(), 0);
}

TEST_F(ModelTest, TheDailyEventIsDoneUntilUtcMidnight) {
  UseFile();
  GXDailyEvent& event = MakeModel().DailyEvent();
  Advance(kBeforeUtcMidnight);
  event.SetCurrentRewardType(1);
  event.ClaimReward([&](int type, int amount) {
    EXPECT_FALSE(event.IsTodayCompleted()) << "stamped before it was paid";
    EXPECT_EQ(type, 1);
    model->SetCash(model->Cash() + amount);
  });
  EXPECT_TRUE(event.IsTodayCompleted());
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  Advance(kAfterUtcMidnight - kBeforeUtcMidnight);
  EXPECT_FALSE(event.IsTodayCompleted());
  // 2000 cash at the start plus 1000 for type 1.
  EXPECT_EQ(Restart().Cash(), 3000);
}

TEST_F(ModelTest, WithoutServerTimeTheDailyEventWaits) {
  UseUnsynchronisedServer();
  GXDailyEvent& event = MakeModel().DailyEvent();
  const int type = event.CurrentRewardType();
  // Making the model may already have asked for the time, so the count is cleared to see the
  // request made by the refresh.
  server.asked = 0;
  EXPECT_FALSE(event.RefreshEvent());
  EXPECT_EQ(event.CurrentRewardType(), type);
  EXPECT_GT(server.asked, 0);  // and the host was asked for the time again
}

// ShowVantorAd leaves a reward pending and ClaimedReward pays it and clears it. Gold comes first
// each local day, and cash takes its place once the gold is claimed.
TEST_F(ModelTest, VideoRewardsOncePerLocalDayForGoldAndEnergy) {
  GXModel& m = MakeModel();
  GXVantorAd& ads = m.VantorAd();
  std::vector<std::string> granted;
  const auto grant = [&](const std::string& type, int amount) { granted.push_back(type + " " + std::to_string(amount)); };
  ads.ShowVantorAd(ads.GetTodayGoldOrBuck());
  EXPECT_EQ(ads.ClaimedReward(grant), GXVantorAd::TYPE_GOLD);
  ads.ShowVantorAd(ads.GetTodayGoldOrBuck());
  EXPECT_EQ(ads.ClaimedReward(grant), GXVantorAd::TYPE_BUCK);
  EXPECT_EQ(ads.ClaimedReward(grant), "");  // nothing pending
  Advance(kBeforeLocalMidnight);
  EXPECT_TRUE(ads.CanWatchEnergyAd());
  ads.ShowVantorAd(GXVantorAd::TYPE_ENERGY);
  ads.ClaimedReward(grant);
  EXPECT_FALSE(ads.CanWatchEnergyAd());
  EXPECT_EQ(ads.NumTodayWatchAd(), 3);
  Advance(kAfterLocalMidnight - kBeforeLocalMidnight);
  EXPECT_TRUE(ads.CanWatchEnergyAd());
  EXPECT_EQ(ads.GetTodayGoldOrBuck(), GXVantorAd::TYPE_GOLD);
  ads.ShowVantorAd(GXVantorAd::TYPE_ENERGY);
  // The counter began again at midnight and already includes this video, though its reward is
  // never claimed. That is why granted below holds one energy entry and not two.
  EXPECT_EQ(ads.NumTodayWatchAd(), 1);
  EXPECT_EQ(granted, (std::vector<std::string>{"TYPE_GOLD 1", "TYPE_BUCK 100", "TYPE_ENERGY 5"}));
  EXPECT_EQ(host.Count("WatchVideoAD TYPE_ENERGY 1"), 1);
  // The number handed to the host is the day's running count: the first energy video was the third
  // of its day, the later one the first.
  EXPECT_EQ(host.Count("WatchVideoAD TYPE_ENERGY 3"), 1);
}

}  // namespace
}  // namespace Database::test
