// The controller's clock: once a second of game time the regenerators catch up and the screens'
// slots run in a fixed order; every 60 s the host hears the notification times; a paused game
// does neither; a screen that has gone is never called; the controller's end saves and flushes.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

class ControllerTickTest : public ControllerTest {
 protected:
  ControllerTickTest() : screen(world.CreateObject("screen")) {}

  // Every slot writes its name into the journal.
  void FillSlots() {
    GXController& c = Controller();
    const std::pair<GXController::ClockSlot*, const char*> slots[] = {
        {&c.mainPageSpecialOfferUpdate, "mainPageSpecialOffer"}, {&c.specialOfferUpdate, "specialOffer"},
        {&c.freeSpinUpdate, "freeSpin"},       {&c.spinStarNumUpdate, "spinStarNum"},
        {&c.energyWinUpdate, "energyWin"},     {&c.buyFreeHPUpdate, "buyFreeHP"},
        {&c.freeHPUpdate, "freeHP"},           {&c.dailyEventUpdate, "dailyEvent"},
    };
    for (const auto& [slot, name] : slots) slot->Assign(&screen, [this, n = name] { journal.push_back(n); });
  }
  // Whole seconds of game time in quarter-second frames.
  void Seconds(int seconds) { Step(4 * seconds, 0.25f); }

  eng::SceneObject& screen;
};

TEST_F(ControllerTickTest, EachSecondRegeneratesThenRunsTheSlotsInOrder) {
  GXModel& m = Model();
  FillSlots();
  // A unit of energy and a free spin are due, so both regenerate on the first tick.
  m.SetEnergy(0);
  m.EnergyManager().SetTimeStampSec(m.EnergyManager().CurrentTimeSec() - m.EnergyManager().recoveryTimeSec);
  m.FreeSpinManager().SetRemainNum(0);
  m.FreeSpinManager().SetTimeStampSec(m.FreeSpinManager().CurrentTimeSec() - m.FreeSpinManager().recoveryTimeSec);
  m.SetSpinWithGoldNum(4);
  journal.clear();
  Step(3, 0.25f);
  EXPECT_TRUE(journal.empty()) << "three quarters of a second";
  Step(1, 0.25f);
  EXPECT_EQ(journal, (std::vector<std::string>{"top bar", "dailyEvent", "freeHP", "buyFreeHP", "energyWin", "spinStarNum",
                                               "freeSpin", "specialOffer", "mainPageSpecialOffer"}));
  EXPECT_EQ(m.Energy(), 1);
  EXPECT_EQ(m.FreeSpinManager().RemainNum(), 1);
  EXPECT_EQ(m.SpinWithGoldNum(), 0) << "a free spin back restarts the gold spins' price";

  // Nothing due: no redraw, no spin-star refresh, the other slots as before.
  journal.clear();
  Seconds(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"dailyEvent", "freeHP", "buyFreeHP", "energyWin", "freeSpin",
                                               "specialOffer", "mainPageSpecialOffer"}));
}

TEST_F(ControllerTickTest, APausedGameNeitherTicksNorFlushes) {
  UsePhone();
  Controller();
  SyncServer();
  FillSlots();
  journal.clear();
  host->calls.clear();
  world.GetTime().SetTimeScale(0.0f);
  Step(600, 0.25f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(host->CountOf("setEnsureNotifies"), 0u);
  // The time that stood still does not count: the first tick comes a whole second after the pause.
  world.GetTime().SetTimeScale(1.0f);
  Step(3, 0.25f);
  EXPECT_TRUE(journal.empty());
  Step(1, 0.25f);
  EXPECT_FALSE(journal.empty());
}

TEST_F(ControllerTickTest, ASlotRunsForItsLastOwnerOnlyAndNeverForOneThatHasGone) {
  GXController& c = Controller();
  eng::SceneObject& other = world.CreateObject("other screen");
  c.energyWinUpdate.Assign(&screen, [this] { journal.push_back("first"); });
  c.energyWinUpdate.Assign(&other, [this] { journal.push_back("second"); });
  journal.clear();
  Seconds(1);
  EXPECT_EQ(journal, std::vector<std::string>{"second"});
  world.Destroy(&other);
  journal.clear();
  Seconds(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(c.energyWinUpdate.IsSet());
  // A scene switch takes the menu's screens; the controller and its tick go on.
  c.freeHPUpdate.Assign(&screen, [this] { journal.push_back("store"); });
  EnterPlayScene();
  journal.clear();
  Seconds(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(GXController::Existing());
}

// A screen still open when a scene switch starts (the store keeps its slot even when closed)
// must not be refreshed while its scene goes: the switch empties every slot as it starts.
TEST_F(ControllerTickTest, AStartingSceneSwitchEmptiesEverySlot) {
  GXController& c = Controller();
  FillSlots();
  mv::SceneSwitcher::Instance().EnterScene("Main");
  journal.clear();
  Seconds(1);
  EXPECT_TRUE(journal.empty());
  for (const GXController::ClockSlot* slot :
       {&c.dailyEventUpdate, &c.freeHPUpdate, &c.buyFreeHPUpdate, &c.energyWinUpdate,
        &c.spinStarNumUpdate, &c.freeSpinUpdate, &c.specialOfferUpdate,
        &c.mainPageSpecialOfferUpdate})
    EXPECT_FALSE(slot->IsSet());
}

TEST_F(ControllerTickTest, EverySixtySecondsTheHostHearsTheNotificationTimes) {
  UsePhone();
  GXModel& m = Model();
  SyncServer();
  m.SetEnergy(m.EnergyManager().MaxNum() - 2);
  host->calls.clear();
  Seconds(59);
  EXPECT_EQ(host->CountOf("setEnergyFullRemain"), 0u);
  Seconds(1);
  EXPECT_EQ(host->MethodNames(), (std::vector<std::string>{"setEnergyFullRemain", "setFreeTrainFullRemain",
                                                            "setSpinFullRemain", "setFlushNoticeTimeStamp",
                                                            "setEnsureNotifies"}));
  EXPECT_EQ(host->calls[0].args, std::vector<vq::SDK::HostArg>{m.EnergyManager().RemainFullTimeSec()});
  EXPECT_GT(m.EnergyManager().RemainFullTimeSec(), 0);
}

TEST_F(ControllerTickTest, TheControllerSavesAndFlushesWhenItGoes) {
  UsePhone();
  GXController& c = Controller();
  c.model->SetCash(4321);
  ASSERT_TRUE(prefs->HasUnsavedChanges());
  host->calls.clear();
  world.Destroy(&c.Owner());
  Step();
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  EXPECT_EQ(host->CountOf("setEnsureNotifies"), 1u);
  EXPECT_EQ(world.GetService<qJ::IPlatformModel>(), nullptr) << "the bridge no longer reaches it";
  EXPECT_EQ(prefs->GetInt(GXModel::KEY_CASH, 0), 4321);
  // The next one builds on what was saved.
  EXPECT_EQ(Controller().model->Cash(), 4321);
}

}  // namespace
}  // namespace Database::test
