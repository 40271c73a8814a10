// The menu tutorial over the shipped menu screens and its shipped overlay: each step shows on its
// own screen with its copies over the real buttons, the figure and the speech box of its row; a
// tap anywhere counts only after half a second; a double tap runs a step's operation once and
// moves one step on; the back key is dead while a step shows; the offer step asks for the offer a
// bounded number of times and the tutorial ends with the offer's own advance.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILevelModeState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUITutorialManager.h"
#include "ui/TutorialServices.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

class MenuTutorialTest : public MenuScreensTest {
 protected:
  MenuTutorialTest() {
    TutorialServices::Install(world);
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;  // the back key is live
    UILevelModeState::lockStart = false;
    auto prefab = world.GetResources().Load<eng::TemplateAsset>("Prefabs/MenuTutorial");
    EXPECT_TRUE(prefab);
    if (prefab) world.Instantiate(prefab->Root());
    tutor = MainUITutorialManager::Instance();
    manager->Prepare();
    Frames(3);
  }
  // The saved step set, then the screen opened and settled.
  void At(int step, const char* key, const qJ::UIMessages& messages = {}) {
    Model().SetTutorialStep(step);
    if (manager->CurrentStateKey() == key)
      tutor->TriggerTutor();  // as the screen's entry asks
    else
      ASSERT_TRUE(manager->Next(key, messages)) << key;
    Frames(4);
  }
  void AtUpgrade(int step) {
    const auto* rifle = Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon("Weapon_4");
    ASSERT_NE(rifle, nullptr);
    At(step, MainUIManager::UI_UPGRADE, {*rifle});
  }
  bool Shown(const std::string& path) {
    eng::SceneObject* o = tutor->panel->FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  eng::SceneObject& Overlay() { return *tutor->panel; }
  eng::SceneObject& Page(const char* key) { return *manager->Owner().FindChild(key); }
  const Database::PMConfig::TutorialBean& Row(int step) {
    return *Database::PMConfig::PMConfigReader::Instance().tutorial.GetBean(step);
  }

  MainUITutorialManager* tutor = nullptr;
  eng::UITestPointer pointer{world, [this] { Frames(); }};
};

TEST_F(MenuTutorialTest, EachStepShowsOnItsScreenWithItsCopiesOverTheRealButtons) {
  ASSERT_NE(tutor, nullptr);
  struct Case {
    int step;
    const char* screen;
    std::set<std::string> groups;  // the copy groups that show
    const char* figure;
    const char* speech;
    const char* copy;  // a button copy of the step and the real button it covers
    const char* realPage;
    const char* realButton;
  };
  const std::vector<Case> cases{
      {0,
       MainUIManager::UI_LOADING,
       {"btn_loadingstart_start_startpanel"},
       "girl_left",
       "dialogue_bottom",
       "btn_loadingstart_start_startpanel/loadingstart_start_startbutton",
       MainUIManager::UI_LOADING,
       "loadingstart_start_panel/loadingstart_start_startpanel/loadingstart_start_startbutton"},
      {2,
       MainUIManager::UI_CHOOSE_LEVEL,
       {"levelmode_gun_power", "btn_levelmode_gun_upgrade"},
       "girl_left",
       "dialogue_bottom",
       "btn_levelmode_gun_upgrade/levelmode_green",
       MainUIManager::UI_CHOOSE_LEVEL,
       "levelmode_mission_panel/levelmode_mission_play/levelmode_gun_upgrade/levelmode_green"},
      {8,
       MainUIManager::UI_MAIN_PAGE,
       {"btn_main_skinpanel"},
       "girl_left",
       "dialogue_bottom",
       "btn_main_skinpanel/main_skinbutton",
       MainUIManager::UI_MAIN_PAGE,
       "main_skinpanel/main_skinbutton"},
      {9,
       MainUIManager::UI_STORE,
       {"store_max_hp", "store_free_training_button"},
       "girl_right",
       "dialogue_top",
       "store_free_training_button/store_green",
       MainUIManager::UI_STORE,
       "store_max_hp/store_free_training_button/store_green"},
      {15,
       MainUIManager::UI_WEAPON,
       {"btn_weapon_upgrade_buttons"},
       "girl_left",
       "dialogue_top",
       "btn_weapon_upgrade_buttons/weapon_upgrade",
       MainUIManager::UI_WEAPON,
       "weapon_upgrade_buttons/weapon_upgrade"},
      {12,
       MainUIManager::UI_STORE,
       {"btn_gems_topbar_backpanel"},
       "girl_right",
       "dialogue_top",
       "btn_gems_topbar_backpanel/gems_topbar_backbutton",
       nullptr,
       WinTopBar::strBack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    At(c.step, c.screen);
    EXPECT_TRUE(tutor->isTutoring);
    EXPECT_TRUE(Shown("bg"));
    for (const auto& [key, group] : tutor->buttons)
      EXPECT_EQ(group->ActiveSelf(), c.groups.count(key) == 1) << key;
    for (const char* part : {"girl_left", "girl_right", "dialogue_top", "dialogue_bottom"})
      EXPECT_EQ(Shown(part), part == std::string(c.figure) || part == std::string(c.speech))
          << part;
    const auto* text =
        Overlay().FindChild(std::string(c.speech) + "/lb_text")->GetComponent<eng::UILabel>();
    EXPECT_EQ(text->Text(), Row(c.step).DialogueContent);
    eng::SceneObject& real = c.realPage ? Page(c.realPage) : Bar();
    const auto copyAt = pointer.ScreenPosition(*Overlay().FindChild(c.copy));
    const auto realAt = pointer.ScreenPosition(*real.FindChild(c.realButton));
    ASSERT_TRUE(copyAt && realAt);
    EXPECT_NEAR(copyAt->x, realAt->x, 0.5f);
    EXPECT_NEAR(copyAt->y, realAt->y, 0.5f);
  }
}

TEST_F(MenuTutorialTest, AStepOfAnotherScreenWaitsForItAndTheBackKeyIsDeadWhileOneShows) {
  At(8, MainUIManager::UI_STORE);  // the store step comes only after the main page's
  EXPECT_FALSE(tutor->isTutoring);
  EXPECT_FALSE(Overlay().ActiveSelf());
  ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
  Frames(4);
  EXPECT_TRUE(tutor->isTutoring);
  EXPECT_TRUE(Shown("btn_main_skinpanel"));

  eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Back);
  eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Back);
  Frames(4);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);

  // Past the last row the tutorial never shows again.
  const int rows = Database::PMConfig::PMConfigReader::Instance().tutorial.Count();
  for (const char* key : {MainUIManager::UI_LOADING, MainUIManager::UI_MAIN_PAGE}) {
    At(rows, key);
    EXPECT_FALSE(tutor->isTutoring) << key;
    EXPECT_FALSE(Overlay().ActiveSelf()) << key;
  }
}

TEST_F(MenuTutorialTest, ATapAnywhereCountsOnlyAfterHalfASecond) {
  At(1, MainUIManager::UI_CHOOSE_LEVEL);
  ASSERT_EQ(Row(1).IsClickToNext, 1);
  EXPECT_FALSE(Shown("bg_click_to_next"));
  pointer.Tap(Overlay(), "bg");  // at once: the backdrop swallows it
  EXPECT_EQ(Model().TutorialStep(), 1);
  Frames(4);  // half a second
  ASSERT_TRUE(Shown("bg_click_to_next"));
  ASSERT_NE(pointer.Tap(Overlay(), "bg_click_to_next"), nullptr);
  EXPECT_EQ(Model().TutorialStep(), 2);
  EXPECT_TRUE(Shown("btn_levelmode_gun_upgrade"));
  EXPECT_FALSE(Shown("bg_click_to_next"));
}

TEST_F(MenuTutorialTest, ADoubleTapRunsTheStepsOperationOnceAndMovesOneStepOn) {
  // A copy that shows the next step at once: the upgrade is paid once.
  AtUpgrade(4);
  const int cash = Model().Cash();
  const int level =
      Model().Weapon().CurrentLevel("Weapon_4", Database::PMConfig::GunComponentType::Damage);
  const char* buy = "btn_upgrade_bucks_buy/upgrade_buy_back";
  ASSERT_NE(pointer.Tap(Overlay(), buy), nullptr);
  pointer.Tap(Overlay(), buy);
  Frames(4);
  EXPECT_EQ(Model().Weapon().CurrentLevel("Weapon_4", Database::PMConfig::GunComponentType::Damage),
            level + 1);
  EXPECT_LT(Model().Cash(), cash);
  EXPECT_EQ(Model().TutorialStep(), 5);
  EXPECT_TRUE(Shown("btn_gems_topbar_backpanel"));

  // A copy that stays on screen while the level starts: one charge and one step.
  At(6, MainUIManager::UI_CHOOSE_LEVEL);
  const int energy = Model().Energy();
  const char* play = "btn_levelmode_mission_play/levelmode_yellow";
  ASSERT_NE(pointer.Tap(Overlay(), play), nullptr);
  ASSERT_NE(pointer.Tap(Overlay(), play), nullptr);  // still shown: the scene is about to change
  EXPECT_EQ(Model().TutorialStep(), 7);
  const auto* list = manager->GetState<UILevelModeState>(UILevelModeState::kKey);
  EXPECT_EQ(Model().Energy(), energy - list->selectLevelBean->EnergyCost);
  EXPECT_EQ(tutor->ArmedStep(), -1);
}

TEST_F(MenuTutorialTest, TheOfferStepAsksABoundedNumberOfTimesAndTheOfferEndsTheTutorial) {
  world.Clock().SetFixedUtc(1'710'072'000.0);
  const int offerStep = Database::PMConfig::PMConfigReader::Instance().tutorial.Count() - 1;
  ASSERT_EQ(Row(offerStep).Event, "sale");
  Model().SetTutorialStep(offerStep);
  ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
  Frames(2);  // the main page is in and its step has begun, the first ask still to come
  EXPECT_FALSE(tutor->isTutoring);  // the offer step shows no overlay
  EXPECT_EQ(
      Model().LtoStartTimeTicks(),
      Database::ModelClock::kEpochTicks + 1'710'072'000LL * Database::ModelClock::kTicksPerSecond);
  manager->isLocked = true;  // the menus refuse every move meanwhile
  Frames(80);                // ten seconds: far more than the asks take
  EXPECT_FALSE(tutor->IsOfferRunning());
  EXPECT_EQ(tutor->OfferTries(), MainUITutorialManager::kOfferTries);
  EXPECT_EQ(Model().TutorialStep(), offerStep);  // still owed: the next arrival asks again

  manager->isLocked = false;
  ASSERT_TRUE(manager->Next(MainUIManager::UI_STORE));
  Frames(4);
  ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
  Frames(8);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_SPECIAL_OFFER);
  EXPECT_EQ(tutor->OfferTries(), 1);
  EXPECT_EQ(Model().TutorialStep(), offerStep + 1);  // the offer moved it on: the end
  EXPECT_FALSE(tutor->IsOfferRunning());
  manager->Last();
  Frames(4);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  EXPECT_FALSE(tutor->isTutoring);
}

}  // namespace
}  // namespace mv::ui::test
