// A new player's first start led through the menu tutorial by taps on its copies of the real
// buttons: the steps shown on their screens, and each level the tutorial starts won and left by
// the result screen's Continue. Shared by the tutorial's own road and the road of a whole game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/GunComponentType.h"
#include "data/tables/Level.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/debug/DebugConfig.h"
#include "level/PlayingUIManager.h"
#include "level/wave/WaveRows.h"
#include "menu/LevelListMenuScreens.h"
#include "menu/UILevelModeState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIWeaponState.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/app/PlayRoad.h"
#include "tests/app/TutorialThumb.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/MainUITutorialManager.h"
#include "ui/MenuControllerScreens.h"
#include "ui/PlaySceneUi.h"
#include "ui/ResultPlayScreens.h"
#include "ui/UIWinLoseState.h"
#include "ui/WinTopBar.h"

namespace qJ::test {

class MenuTutorialRoad : public PlayRoad {
 protected:
  static constexpr int kSettleFrames = 40;  // a screen's move, pop and the double-tap window

  // On a data folder's preference store when one is given, else on a store of its own.
  explicit MenuTutorialRoad(std::shared_ptr<eng::PreferenceStore> prefs = nullptr)
      : PlayRoad(std::move(prefs)) {
    mv::ui::LevelListMenuScreens::Install(world);
    mv::ui::ResultPlayScreens::Install(world);
    mv::ui::PlaySceneUi::Install(world);
    world.SetService<Database::ControllerScreens>(
        std::make_shared<mv::ui::MenuControllerScreens>());
    DebugConfig::Instance().openTutorial = true;  // a new player meets both tutorials
    eng::Random::InitState(11);  // the same draws every run, from the store's training range on
    playingTutorial = true;
  }

  MainUIManager& Menus() { return MainUIManager::Instance(); }
  mv::ui::MainUITutorialManager& Tutor() { return *mv::ui::MainUITutorialManager::Instance(); }
  int StepNow() { return Model().TutorialStep(); }
  void Settle() { Step(kSettleFrames, 1.0f / 60.0f, 1.0f / 60.0f); }
  // Until the menu screen is current, its move has ended and the tutorial has had its say.
  bool ReachScreen(const char* key) {
    const bool reached = StepUntil([&] {
      return world.SceneName() == "Main" && !Switching() && Menus().CurrentStateKey() == key &&
             Menus().CurrentState()->IsAvailable();
    });
    Settle();
    return reached;
  }
  // A tap on the tutorial's copy at the path; it must be showing.
  void TapCopy(const std::string& path) {
    eng::SceneObject* copy = Tutor().panel->FindChild(path);
    ASSERT_TRUE(copy && copy->ActiveInHierarchy()) << path << " at step " << StepNow();
    ASSERT_NE(pointer.Tap(*Tutor().panel, path), nullptr) << path;
  }
  // The step shows on the screen, and its copy is tapped, moving the tutorial one step on.
  void Press(int step, const char* screen, const std::string& copy) {
    ASSERT_TRUE(ReachScreen(screen)) << Menus().CurrentStateKey() << " for step " << step;
    ASSERT_EQ(StepNow(), step);
    ASSERT_TRUE(Tutor().isTutoring) << step;
    ASSERT_NO_FATAL_FAILURE(TapCopy(copy));
    EXPECT_EQ(StepNow(), step + 1);
  }
  // A tap-anywhere step: once its tap area shows.
  void TapOn(int step, const char* screen) {
    ASSERT_TRUE(ReachScreen(screen)) << Menus().CurrentStateKey() << " for step " << step;
    ASSERT_EQ(StepNow(), step);
    ASSERT_TRUE(StepUntil([&] { return Tutor().bgClickToNext->ActiveInHierarchy(); }, 120));
    ASSERT_NE(pointer.Tap(*Tutor().panel, "bg_click_to_next"), nullptr);
    EXPECT_EQ(StepNow(), step + 1);
  }
  // In the level started by the last press: won by felling every target or by the range's time,
  // then Continue on the result screen, back in the menus.
  void WinTheLevel() {
    ASSERT_TRUE(Reach("Loading"));
    ASSERT_TRUE(StepUntil([] { return mv::PlayLoadingHelper::Instance().IsLoadingFinished(); }));
    ASSERT_FALSE(Level().IsBuildFailed()) << Level().BuildFailure();
    ++levelsPlayed;
    lastLevelId = Level().LevelBean()->LevelID;
    lastWasTraining = Level().IsTrain();
    PlayingUIManager& manager = PlayingUIManager::Instance();
    ASSERT_TRUE(StepUntil([&] {  // the HUD up, as a player's first shot finds it
      return manager.CurrentStateKey() == PlayingUIManager::UI_PLAYING &&
             manager.CurrentState()->IsAvailable();
    }));
    if (lastLevelId == 0) {  // the first level teaches the HUD before the fight
      ASSERT_TRUE(StepUntil(
          [] { return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching(); }));
      ASSERT_NO_FATAL_FAILURE(TutorialThumb(
                                  pointer, [this](int frames) { Step(frames); },
                                  [this](const std::function<bool()>& done, int frames) {
                                    return StepUntil(done, frames);
                                  })
                                  .PlayFirstLevel());
    }
    ASSERT_NO_FATAL_FAILURE(Fight());
    ASSERT_TRUE(Mission().isSuccess) << "level " << lastLevelId;
    const auto* screen = manager.GetState<mv::ui::UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
    ASSERT_TRUE(StepUntil([&] {
      return manager.CurrentStateKey() == PlayingUIManager::UI_WIN_LOSE;
    })) << manager.CurrentStateKey()
        << " level " << lastLevelId << " asked " << play->moves.size();
    ASSERT_TRUE(StepUntil([&] { return screen && screen->isRevealed; }, 2000))
        << manager.CurrentStateKey();
    ASSERT_TRUE(PassRateDialog(pointer));
    Step(30, 1.0f / 60.0f, 1.0f / 60.0f);
    ASSERT_NE(pointer.Tap(*manager.Owner().FindChild(PlayingUIManager::UI_WIN_LOSE),
                          mv::ui::UIWinLoseState::kContinueButton),
              nullptr);
    ASSERT_TRUE(ReachMenus());
  }

  // Until the level is won: a wave level and the training range by the player's thumbs on the
  // HUD, wave by wave and target by target until the range's time runs out; a scripted level's
  // soldiers fall to a killing damage call once they have stood up.
  virtual void Fight() {
    eng::Random::InitState(7);  // the same recoil and spread every run
    const auto won = [this] { return Mission().isSuccess; };
    if (IsWaveLevel()) {
      const std::vector<int> waves = thumb.WinWaves(won);
      ASSERT_TRUE(won()) << "level " << Level().LevelBean()->LevelID << " after " << waves.size()
                         << " waves";
      std::vector<std::string> problems;
      EXPECT_EQ(waves, WaveRows::ReadWaves(*Level().LevelBean(), problems).counts)
          << "every wave came and fell to the fire button";
      return;
    }
    if (Level().IsTrain()) {
      const int batch = Level().targetNum;
      EXPECT_GT(thumb.ShootTheRange([&] { return won() || Mission().IsFail(); }), batch)
          << "a batch shot down stands the next one";
      return;
    }
    for (int guard = 0; guard < 600 && !Mission().isSuccess; ++guard) {
      Step(30);
      KillSoldiers();
      Step(30);
    }
  }
  bool IsWaveLevel() {  // built from its row alone, without a level file
    return Level().LevelBean()->MissionType.rfind("Bot_", 0) == 0 && !Level().IsTrain();
  }

  // From the start panel of a first start to the main page with the tutorial over: each real
  // effect on the way (the upgrade's price and level, each level's energy, the free training)
  // happens once.
  void PlayTheTutorial() {
    ASSERT_TRUE(ReachMenus());
    ASSERT_TRUE(StepUntil([] { return mv::MainLoadingHelper::Instance().IsLoadingFinished(); }));
    ASSERT_EQ(StepNow(), 0);  // a new player

    // The start panel's START leads straight into the first (tutorial) level.
    const int energy = Model().Energy();
    ASSERT_NO_FATAL_FAILURE(
        Press(0, MainUIManager::UI_LOADING,
              "btn_loadingstart_start_startpanel/loadingstart_start_startbutton"));
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_EQ(lastLevelId, 0);
    EXPECT_EQ(Model().Energy(), energy) << "the tutorial level costs nothing";

    // The mission list: the power, then the rifle's damage upgraded once for cash.
    ASSERT_NO_FATAL_FAILURE(TapOn(1, MainUIManager::UI_CHOOSE_LEVEL));
    ASSERT_NO_FATAL_FAILURE(
        Press(2, MainUIManager::UI_CHOOSE_LEVEL, "btn_levelmode_gun_upgrade/levelmode_green"));
    ASSERT_NO_FATAL_FAILURE(Press(3, MainUIManager::UI_UPGRADE,
                                  "btn_upgrade_damge/upgrade_damage_back/upgrade_item_back"));
    const auto& upgrade = *Menus().GetState<mv::ui::UIUpgradeState>(MainUIManager::UI_UPGRADE);
    EXPECT_EQ(upgrade.gunBean.StringID, "Weapon_4");
    const int cash = Model().Cash(), price = upgrade.NextLevelBean()->NumCash;
    ASSERT_NO_FATAL_FAILURE(
        Press(4, MainUIManager::UI_UPGRADE, "btn_upgrade_bucks_buy/upgrade_buy_back"));
    ASSERT_NO_FATAL_FAILURE(
        Press(5, MainUIManager::UI_UPGRADE, "btn_gems_topbar_backpanel/gems_topbar_backbutton"));
    EXPECT_EQ(
        Model().Weapon().CurrentLevel("Weapon_4", Database::PMConfig::GunComponentType::Damage), 2);
    EXPECT_EQ(Model().Cash(), cash - price);

    // The next mission, started from the list's copy of START: its energy is charged once.
    const int before = Model().Energy();
    ASSERT_NO_FATAL_FAILURE(
        Press(6, MainUIManager::UI_CHOOSE_LEVEL, "btn_levelmode_mission_play/levelmode_yellow"));
    const auto& list = *Menus().GetState<mv::ui::UILevelModeState>(MainUIManager::UI_CHOOSE_LEVEL);
    const int secondLevel = list.selectLevelBean->LevelID;
    EXPECT_EQ(Model().Energy(), before - list.selectLevelBean->EnergyCost) << "charged once";
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_EQ(lastLevelId, secondLevel);

    // The store's free training, spent once, raises the player's hit points.
    ASSERT_NO_FATAL_FAILURE(Press(7, MainUIManager::UI_CHOOSE_LEVEL,
                                  "btn_gems_topbar_backpanel/gems_topbar_backbutton"));
    ASSERT_NO_FATAL_FAILURE(
        Press(8, MainUIManager::UI_MAIN_PAGE, "btn_main_skinpanel/main_skinbutton"));
    const int freeTrainings = Model().RemainFreeHPNum(), hp = Model().HP();
    ASSERT_NO_FATAL_FAILURE(
        Press(9, MainUIManager::UI_STORE, "store_free_training_button/store_green"));
    EXPECT_EQ(Model().RemainFreeHPNum(), freeTrainings - 1);
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_TRUE(lastWasTraining);
    EXPECT_GT(Model().HP(), hp);
    ASSERT_NO_FATAL_FAILURE(TapOn(10, MainUIManager::UI_STORE));
    ASSERT_NO_FATAL_FAILURE(TapOn(11, MainUIManager::UI_STORE));
    ASSERT_NO_FATAL_FAILURE(
        Press(12, MainUIManager::UI_STORE, "btn_gems_topbar_backpanel/gems_topbar_backbutton"));

    // The weapon screen: the pistol's card, its upgrade screen, and back to the main page.
    ASSERT_NO_FATAL_FAILURE(
        Press(13, MainUIManager::UI_MAIN_PAGE, "btn_main_upgradepanel/main_upgradebutton"));
    ASSERT_NO_FATAL_FAILURE(
        Press(14, MainUIManager::UI_WEAPON, "weapon_skin_item2/weapon_skin_back"));
    ASSERT_NO_FATAL_FAILURE(
        Press(15, MainUIManager::UI_WEAPON, "btn_weapon_upgrade_buttons/weapon_upgrade"));
    ASSERT_NO_FATAL_FAILURE(TapOn(16, MainUIManager::UI_UPGRADE));
    EXPECT_EQ(Menus().GetState<mv::ui::UIUpgradeState>(MainUIManager::UI_UPGRADE)->gunBean.StringID,
              mv::ui::UIWeaponState::kTutorialWeapon);
    ASSERT_NO_FATAL_FAILURE(
        Press(17, MainUIManager::UI_UPGRADE, "btn_gems_topbar_backpanel/gems_topbar_backbutton"));
    ASSERT_NO_FATAL_FAILURE(TapOn(18, MainUIManager::UI_WEAPON));
    ASSERT_NO_FATAL_FAILURE(
        Press(19, MainUIManager::UI_WEAPON, "btn_gems_topbar_backpanel/gems_topbar_backbutton"));
    ASSERT_NO_FATAL_FAILURE(TapOn(20, MainUIManager::UI_MAIN_PAGE));
    ASSERT_NO_FATAL_FAILURE(
        Press(21, MainUIManager::UI_MAIN_PAGE, "btn_main_battlepanel/main_battlebutton"));
    ASSERT_NO_FATAL_FAILURE(
        Press(22, MainUIManager::UI_CHOOSE_LEVEL, "btn_levelmode_mission_play/levelmode_yellow"));
    // This mission asks for more power than the rifle has yet: the warning lets it start anyway.
    ASSERT_TRUE(StepUntil(
        [&] { return Switching() || Menus().CurrentStateKey() == MainUIManager::UI_LEVEL_WARN; }));
    if (!Switching()) {
      ASSERT_TRUE(ReachScreen(MainUIManager::UI_LEVEL_WARN));
      EXPECT_FALSE(Tutor().isTutoring);
      ASSERT_NE(pointer.Tap(*Menus().Owner().FindChild(MainUIManager::UI_LEVEL_WARN),
                            "levelwarning_start/levelwarning_buy_back"),
                nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    EXPECT_EQ(levelsPlayed, 4);

    // The last step waits on the main page: it opens the limited-time offer (its countdown
    // starts), whose opening ends the tutorial.
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
    EXPECT_FALSE(Tutor().isTutoring);
    ASSERT_NE(pointer.Tap(mv::ui::WinTopBar::Instance()->Owner(), mv::ui::WinTopBar::strBack),
              nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return Menus().CurrentStateKey() == MainUIManager::UI_SPECIAL_OFFER; }));
    EXPECT_EQ(Tutor().OfferTries(), 1);
    EXPECT_GT(Model().LtoStartTimeTicks(), 0);
    Settle();  // the offer in: its opening moves the last step on
    EXPECT_EQ(StepNow(), Database::PMConfig::PMConfigReader::Instance().tutorial.Count());
    ASSERT_NE(pointer.Tap(*Menus().Owner().FindChild(MainUIManager::UI_SPECIAL_OFFER),
                          "sale_closepanel/sale_closebutton"),
              nullptr);
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE));
    EXPECT_FALSE(Tutor().isTutoring);
  }

  int levelsPlayed = 0;
  int lastLevelId = -1;
  bool lastWasTraining = false;
  eng::UITestPointer pointer{world, [this] { Step(1, 1.0f / 60.0f, 1.0f / 60.0f); }};
  HudThumb thumb{pointer, [this](int frames) { Step(frames, 1.0f / 60.0f, 1.0f / 60.0f); }};
};

}  // namespace qJ::test
