// Rewarded videos: a started video is recorded and counted per local day of the host's clock;
// the host's close opens the reward screen half a game second later in the menus (never in a
// level); its claim grants the reward with its sound once and saves; gold and energy videos are
// offered once a local day.
#include "platform/messages/VantorHandler.h"
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

using Opened = RecordingScreens::Opened;

struct RewardCase {
  const char* type;
  int cash;    // granted
  int gold;
  int energy;  // from 29 of 30
  const char* sound;
};

TEST_F(ControllerTest, AClosedVideoOpensItsRewardScreenAndTheClaimGrantsItOnce) {
  const RewardCase cases[] = {
      {GXVantorAd::TYPE_BUCK, 100, 0, 29, "sound fx_get_buck"},
      {GXVantorAd::TYPE_GOLD, 0, 1, 29, "sound fx_get_gold"},
      {GXVantorAd::TYPE_ENERGY, 0, 0, 34, "sound fx_energy_refill"},
  };
  GXController& c = Controller();
  GXModel& m = Model();
  for (const RewardCase& t : cases) {
    m.SetEnergy(29);
    const int cash = m.Cash();
    const int gold = m.Gold();
    screens->opened.clear();
    c.ShowVantorAd(t.type);
    Deliver("VideoClosed", "");
    Step(20, 0.02f);
    EXPECT_TRUE(screens->opened.empty()) << "0.4 s later: " << t.type;
    Step(10, 0.02f);
    EXPECT_EQ(screens->opened, (std::vector<Opened>{{false, "videorewardpanel", {t.type}}})) << t.type;
    journal.clear();
    EXPECT_EQ(c.ClaimedReward(), t.type);
    EXPECT_EQ(m.Cash() - cash, t.cash) << t.type;
    EXPECT_EQ(m.Gold() - gold, t.gold) << t.type;
    EXPECT_EQ(m.Energy(), t.energy) << t.type;
    EXPECT_EQ(screens->Count(t.sound), 1) << t.type;
    EXPECT_FALSE(prefs->HasUnsavedChanges()) << "saved with the reward: " << t.type;
    EXPECT_EQ(c.ClaimedReward(), "") << "nothing is left pending";
    EXPECT_EQ(m.Cash() - cash, t.cash) << t.type;
  }
}

TEST_F(ControllerTest, AVideoClosedDuringALevelWaitsForTheNextCloseInTheMenus) {
  GXController& c = Controller();
  c.ShowVantorAd(GXVantorAd::TYPE_GOLD);
  EnterPlayScene();
  Deliver("VideoClosed", "");
  Step(60);
  EXPECT_TRUE(screens->opened.empty());
  EXPECT_EQ(c.model->VantorAd().LastRewardType(), GXVantorAd::TYPE_GOLD);
  world.LoadScene("Main");
  Step();
  Deliver("VideoClosed", "");
  Step(60);
  EXPECT_EQ(screens->opened, (std::vector<Opened>{{false, "videorewardpanel", {GXVantorAd::TYPE_GOLD}}}));
  // Without a pending reward a close opens nothing.
  c.ClaimedReward();
  screens->opened.clear();
  Deliver("VideoClosed", "");
  Step(60);
  EXPECT_TRUE(screens->opened.empty());
}

TEST_F(ControllerTest, VideosAreCountedPerLocalDayOfTheHostsClock) {
  UsePhone();
  GXController& c = Controller();
  GXModel& m = Model();
  SyncServer(kNow + 2 * 3600 + 59 * 60);  // 23:59 local
  const auto count = [&] { return LastEvent("WatchVideoAD")->parameters->at(1).second; };

  ASSERT_TRUE(m.VantorAd().CanWatchEnergyAd());
  c.ShowVantorAd(GXVantorAd::TYPE_ENERGY);
  EXPECT_EQ(host->CountOf("showVideoAds"), 1u);
  EXPECT_EQ(count(), "1");
  c.ClaimedReward();
  EXPECT_FALSE(m.VantorAd().CanWatchEnergyAd()) << "once a local day";
  c.ShowVantorAd(m.VantorAd().GetTodayGoldOrBuck());
  EXPECT_EQ(count(), "2");
  c.ClaimedReward();
  EXPECT_EQ(m.VantorAd().GetTodayGoldOrBuck(), GXVantorAd::TYPE_BUCK) << "the day's gold video is used";

  WaitReal(120.0f);  // 00:01 local
  EXPECT_TRUE(m.VantorAd().CanWatchEnergyAd());
  EXPECT_EQ(m.VantorAd().GetTodayGoldOrBuck(), GXVantorAd::TYPE_GOLD);
  c.ShowVantorAd(GXVantorAd::TYPE_ENERGY);
  EXPECT_EQ(count(), "1") << "a new local day";
  EXPECT_EQ(LastEvent("WatchVideoAD")->parameters->at(0).second, GXVantorAd::TYPE_ENERGY);
}

}  // namespace
}  // namespace Database::test
