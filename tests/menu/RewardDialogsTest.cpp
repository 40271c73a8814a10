// The boss and video reward dialogs on their shipped pages: what each shows, and a reward paid
// once and only once whichever way the dialog is closed, or when the host answers twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXProps.h"
#include "data/model/GXVantorAd.h"
#include "engine/input/Input.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIBossRewardState.h"
#include "menu/UILoadingState.h"
#include "menu/UIVideoRewardState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using Database::GXVantorAd;
using qJ::MainUIManager;

// Opens a reward dialog through the manager with its reward as the message, reads what the page
// shows from its scene objects, closes it and compares the model's balances with those noted
// beforehand. The fixture puts the main page underneath first, because the tests expect every
// closing to end there. Shown, Text and CloseBy reach the pages through `manager`, so it must
// point at the live menu scene; the last test, which tears that scene down and builds it again,
// has to fetch it anew before using them.
class RewardDialogsTest : public MenuScreensTest {
 protected:
  RewardDialogsTest() {
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    // EXPECT, because gtest's fatal ASSERT macros return from the function and do not compile in a
    // constructor.
    EXPECT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  // False for a missing object as well as for a hidden one, so a mistyped path would satisfy an
  // EXPECT_FALSE.
  bool Shown(const char* key, const char* path) {
    eng::SceneObject* o = Page(key).FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  std::string Text(const char* key, const char* path) {
    return Page(key).FindChild(path)->GetComponent<eng::UILabel>()->Text();
  }
  // Closes the current dialog as a player might: a double tap on claim, the close button, or
  // the back key twice.
  void CloseBy(const std::string& how, const char* key, const char* claim, const char* close) {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    if (how == "claim twice") {
      // The results of the taps are ignored: the second may come when the dialog is already
      // closing and find nothing to hit.
      pointer.Tap(Page(key), claim);
      pointer.Tap(Page(key), claim);
    } else if (how == "close") {
      pointer.Tap(Page(key), close);
    } else {
      // Down and up go in before the frame, so each pass is one full press. The callers still
      // expect the main page afterwards, so the second press must not leave that page either.
      for (int i = 0; i < 2; ++i) {
        eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Back);
        eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Back);
        Frames();
      }
    }
    Frames(4);
  }
  const std::vector<std::string> ways{"claim twice", "close", "back key"};
};

TEST_F(RewardDialogsTest, TheRewardPagesHoldTheirContracts) {
  for (const eng::PageContract& c : {UIBossRewardState::Contract(), UIVideoRewardState::Contract()})
    EXPECT_EQ(c.CheckTemplate(world.GetResources()), std::vector<std::string>{}) << c.Page();
}

TEST_F(RewardDialogsTest, ABossRewardPaysItsCashGoldAndBoosterOnce) {
  Database::PMConfig::LevelBean level;
  level.MissionType = "round";
  for (const char* booster : {"Booster_Grenade", "Booster_HealthKit"}) {
    for (const std::string& how : ways) {
      SCOPED_TRACE(std::string(booster) + ", " + how);
      Database::GXModel& m = Model();
      // Noted anew in each pass, since the model lives through all six and keeps what the earlier
      // ones paid.
      const int cash = m.Cash(), gold = m.Gold(), grenades = m.Props().NumGrenade(),
                kits = m.Props().NumMedKit();
      Database::PMConfig::BossLevelRewardBean row{7,       3000, 20,
                                                  booster, 2,    "The city breathes again"};
      ASSERT_TRUE(manager->Next(UIBossRewardState::kKey, {level, row}));
      Frames(3);
      // The booster's name decides which of the two pictures is up, and further down which count
      // grows by 2 while the other stays as it was.
      const bool grenade = std::string(booster) == "Booster_Grenade";
      EXPECT_EQ(Shown(UIBossRewardState::kKey, "reward_2"), grenade);
      EXPECT_EQ(Shown(UIBossRewardState::kKey, "reward_3"), !grenade);
      EXPECT_EQ(Text(UIBossRewardState::kKey, "lb_reward_num_0"), "x3000");
      EXPECT_EQ(Text(UIBossRewardState::kKey, "lb_thanks"), "\"The city breathes again\"");
      CloseBy(how, UIBossRewardState::kKey, UIBossRewardState::kClaim, UIBossRewardState::kClose);
      EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
      EXPECT_EQ(m.Cash(), cash + 3000);
      EXPECT_EQ(m.Gold(), gold + 20);
      EXPECT_EQ(m.Props().NumGrenade(), grenades + (grenade ? 2 : 0));
      EXPECT_EQ(m.Props().NumMedKit(), kits + (grenade ? 0 : 2));
    }
  }
}

TEST_F(RewardDialogsTest, AVideoRewardFollowsTheStoredTypeAndPaysOnceEvenWhenTheHostRepeats) {
  for (const std::string& how : ways) {
    SCOPED_TRACE(how);
    Database::GXModel& m = Model();
    // Set in every pass, because the claim of the pass before has used the stored reward up.
    m.VantorAd().SetLastRewardType(GXVantorAd::TYPE_BUCK);
    const int cash = m.Cash();
    // The message says energy; the picture follows it, the grant follows what was stored.
    ASSERT_TRUE(manager->Next(UIVideoRewardState::kKey, {std::string(GXVantorAd::TYPE_ENERGY)}));
    Frames(3);
    EXPECT_TRUE(Shown(UIVideoRewardState::kKey, "spinreward_reward_energy"));
    EXPECT_EQ(Text(UIVideoRewardState::kKey, "spinreward_booster_amount"), "5");
    CloseBy(how, UIVideoRewardState::kKey, UIVideoRewardState::kClaim, UIVideoRewardState::kClose);
    EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
    // 100 is the cash for the stored type; a grant that followed the message would have paid
    // energy and left the cash alone.
    EXPECT_EQ(m.Cash(), cash + 100);
    // The host reports the same video closed again: the dialog opens but has nothing to pay.
    ASSERT_TRUE(manager->Next(UIVideoRewardState::kKey, {std::string(GXVantorAd::TYPE_BUCK)}));
    Frames(3);
    CloseBy("claim twice", UIVideoRewardState::kKey, UIVideoRewardState::kClaim,
            UIVideoRewardState::kClose);
    // Still 100, not 200: this time the message itself says cash, so a dialog that paid by its
    // message would be caught here.
    EXPECT_EQ(m.Cash(), cash + 100);
  }
}

TEST_F(RewardDialogsTest, AVideoWatchedInAPlayedLevelIsOfferedOnTheFirstArrivalAtTheMainPage) {
  // The game after a level: the menu scene is built anew with the reward still stored.
  Model().VantorAd().SetLastRewardType(GXVantorAd::TYPE_BUCK);
  manager->Last(MainUIManager::UI_LOADING);
  Frames(3);
  world.Destroy(&manager->Owner());
  Frames();
  InstallMenuScreens(world);
  world.Instantiate(world.GetResources().Load<eng::TemplateAsset>("Prefabs/MenuScreens")->Root());
  Frames();
  // The old manager went with the destroyed scene, so the fixture's pointer is replaced before
  // Page, Shown or CloseBy go through it.
  manager = &MainUIManager::Instance();
  Frames(3);
  const int cash = Model().Cash();
  ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
  Frames(8);
  // Only the main page was asked for; the dialog has to have opened by itself over it.
  ASSERT_EQ(manager->CurrentStateKey(), UIVideoRewardState::kKey);
  EXPECT_TRUE(Shown(UIVideoRewardState::kKey, "spinreward_reward_bucks"));
  CloseBy("close", UIVideoRewardState::kKey, UIVideoRewardState::kClaim,
          UIVideoRewardState::kClose);
  EXPECT_EQ(Model().Cash(), cash + 100);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
}

}  // namespace
}  // namespace mv::ui::test
