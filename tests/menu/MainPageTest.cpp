// The main page on each arrival: its red dots follow what waits behind each button (and only on
// arrival), and the daily gold plan pops by itself once a run, 0.7 s after an arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "data/tables/Weapon.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIMainPageState.h"
#include "tests/menu/MenuScreensFixture.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

class MainPage : public MenuScreensTest {
 protected:
  static constexpr double kNow = 1'710'072'000.0;  // 2024-03-10 12:00:00 UTC
  MainPage() {
    world.Clock().SetFixedUtc(kNow);
    UIMainPageState::isAutoOpenBonus199 = false;
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    Frames(3);  // the start panel is in place
  }
  void Arrive() {
    ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(2);
  }
  void Leave() {
    manager->Last(MainUIManager::UI_LOADING);
    Frames(2);
  }
  bool PlanShown() const { return manager->CurrentStateKey() == MainUIManager::UI_BONUS_199; }
  bool Lit(const char* path) {
    return manager->Owner().FindChild(std::string("mainpanel/") + path)->ActiveSelf();
  }
};

// Each dot is lit while its feature has something waiting, set before an arrival; it changes only
// on the next arrival.
TEST_F(MainPage, EachDotShowsWhatWaitsAndChangesOnlyOnArrival) {
  struct Dot {
    const char* what;
    const char* path;
    void (*waiting)(Database::GXModel&);
    void (*done)(Database::GXModel&);
  };
  const Dot dots[] = {
      {"free spin", "main_rewardpanel/red_point",
       [](Database::GXModel& m) { m.FreeSpinManager().SetRemainNum(1); },
       [](Database::GXModel& m) { m.FreeSpinManager().SetRemainNum(0); }},
      {"free training", "main_skinpanel/red_point",
       [](Database::GXModel& m) { m.FreeHPManager().SetRemainNum(1); },
       [](Database::GXModel& m) { m.FreeHPManager().SetRemainNum(0); }},
      {"weapon not yet seen", "main_upgradepanel/red_point",
       [](Database::GXModel& m) { m.SetUnlockLevelNum(40); },  // every weapon reached
       [](Database::GXModel& m) {
         for (const char* id : Database::PMConfig::Weapon::kWeaponIDs) m.Weapon().Check(id);
       }},
      {"daily event open", "daily_event/dot_new",
       [](Database::GXModel& m) { m.DailyEvent().SetLastClaimTimeUtcSec(0); },
       [](Database::GXModel& m) { m.DailyEvent().ClaimReward(); }},
      {"invites never opened", "invite_friends/red_dot",
       [](Database::GXModel& m) { m.Invite().SetHasOpenInvite(false); },
       [](Database::GXModel& m) { m.Invite().SetHasOpenInvite(true); }},
      {"gold plan to collect", "199bonus/dot_new", [](Database::GXModel&) {},
       [](Database::GXModel& m) {
         m.Bonus199().JoinBonus();
         m.Bonus199().ClaimBonus([](int) {});
       }},
  };
  for (const Dot& d : dots) d.waiting(Model());
  Arrive();
  for (const Dot& d : dots) EXPECT_TRUE(Lit(d.path)) << d.what;
  for (const Dot& d : dots) d.done(Model());
  Frames(4);
  for (const Dot& d : dots) EXPECT_TRUE(Lit(d.path)) << d.what << " (while the page is open)";
  Leave();
  Arrive();
  for (const Dot& d : dots) EXPECT_FALSE(Lit(d.path)) << d.what;
  EXPECT_TRUE(Lit("199bonus")) << "the plan's entrance stays while gold is still to come";
}

// With three levels open the plan pops 0.7 game seconds after an arrival, once a run; with two it
// never does; leaving within the 0.7 s keeps it back until the next arrival.
TEST_F(MainPage, TheGoldPlanPopsOnceARunAfterAnArrival) {
  struct Case {
    const char* what;
    int unlocked;
    bool tutoring;
    bool leaveAtOnce;
    int pops;
  };
  const Case cases[] = {
      {"two levels open", 2, false, false, 0},
      {"a tutorial step shows", 3, true, false, 0},
      {"left within 0.7 s", 3, false, true, 0},
      {"three levels open", 3, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIMainPageState::isAutoOpenBonus199 = false;
    Model().SetUnlockLevelNum(c.unlocked);
    tutorials->menuAnswer = c.tutoring;
    Arrive();
    if (c.leaveAtOnce) Leave();
    Frames(3);  // 0.375 s
    EXPECT_FALSE(PlanShown());
    Frames(4);  // 0.875 s after the arrival
    EXPECT_EQ(PlanShown(), c.pops == 1);
    EXPECT_EQ(UIMainPageState::isAutoOpenBonus199, c.pops == 1);
    if (PlanShown()) {
      manager->Last();
      Frames(3);
    }
    if (!c.leaveAtOnce) Leave();
  }
  tutorials->menuAnswer = false;
  Model().Bonus199().SetLastPopupTimeTicks(0);  // only the once-a-run rule holds it back now
  Arrive();                                     // the second arrival of the run
  Frames(8);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
}

}  // namespace
}  // namespace mv::ui::test
