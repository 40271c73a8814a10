// The main road by taps on the real widgets of a booted game: start panel, main page, level
// list, a level with soldiers, its result and back to the level list, which shows the star and
// the top bar the reward; a loss and a retry; the warning dialog of a weaker weapon, whose Start
// charges once however fast the taps come; and too little energy asking for the energy dialog.
// In the level the player fights on the HUD: the win by aiming and firing at each soldier, the
// loss by one shot that wakes the soldiers and then standing still under their fire.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "level/PlayingUIManager.h"
#include "menu/LevelListMenuScreens.h"
#include "menu/UIBossRewardState.h"
#include "menu/UIDailyEventState.h"
#include "menu/UILevelModeState.h"
#include "menu/UILevelWarnState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/QuietScreenState.h"
#include "tests/support/UITestPointer.h"
#include "ui/AbsPanelState.h"
#include "ui/MainUIManager.h"
#include "ui/MenuControllerScreens.h"
#include "ui/MenuScreenFactories.h"
#include "ui/PlaySceneUi.h"
#include "ui/ResultPlayScreens.h"
#include "ui/UIWinLoseState.h"
#include "ui/WinTopBar.h"

namespace qJ::test {
namespace {

using mv::ui::UILevelModeState;
using mv::ui::UILevelWarnState;
using mv::ui::UIWinLoseState;

// The controller's screens as the game has them, with every screen it asks for written down.
struct RecordingControllerScreens : mv::ui::MenuControllerScreens {
  std::vector<std::string> asked;
  bool Next(bool playScene, const std::string& key, const Messages& messages) override {
    asked.push_back(key);
    return MenuControllerScreens::Next(playScene, key, messages);
  }
};

class MainRoad : public PlayRoad {
 protected:
  static constexpr int kSettleFrames = 30;  // a screen's pop and pulses after its move

  MainRoad() {
    mv::ui::LevelListMenuScreens::Install(world);  // the real menu screens, not the recorder
    mv::ui::ResultPlayScreens::Install(world);
    mv::ui::PlaySceneUi::Install(world);  // the real HUD, to fight on
    world.SetService<Database::ControllerScreens>(controllerScreens);
  }

  MainUIManager& Menus() { return MainUIManager::Instance(); }
  eng::SceneObject& MenuPanel(const char* key) { return *Menus().Owner().FindChild(key); }
  UILevelModeState& List() { return *Menus().GetState<UILevelModeState>(UILevelModeState::kKey); }
  // Until the menu screen is current and its move has ended.
  bool ReachScreen(const char* key) {
    return StepUntil([&] {
             return Menus().CurrentStateKey() == key && Menus().CurrentState()->IsAvailable();
           }) &&
           Settle();
  }
  bool Settle() {
    Step(kSettleFrames, 1.0f / 60.0f, 1.0f / 60.0f);
    return true;
  }
  eng::SceneObject* Tap(eng::SceneObject& root, const std::string& path) {
    return pointer.Tap(root, path);
  }
  // Start panel, main page, level list, all by taps.
  void TapToTheLevelList() {
    ASSERT_TRUE(ReachMenus());
    ASSERT_TRUE(StepUntil([] { return mv::MainLoadingHelper::Instance().IsLoadingFinished(); }));
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_LOADING));
    ASSERT_NE(Tap(MenuPanel(MainUIManager::UI_LOADING), mv::ui::UILoadingState::strStart), nullptr);
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE));
    eng::SceneObject* hit =
        Tap(MenuPanel(MainUIManager::UI_MAIN_PAGE), mv::ui::UIMainPageState::strPlay);
    ASSERT_NE(hit, nullptr);
    ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL))
        << Menus().CurrentStateKey() << " took " << hit->Name();
  }
  eng::SceneObject* TapStart() {
    return Tap(MenuPanel(MainUIManager::UI_CHOOSE_LEVEL), UILevelModeState::strStart);
  }
  eng::SceneObject& Warning() { return MenuPanel(MainUIManager::UI_LEVEL_WARN); }
  bool Shown(eng::SceneObject& root, const char* path) {
    eng::SceneObject* o = root.FindChild(path);
    return o && o->ActiveInHierarchy();
  }
  eng::SceneObject& Result() {
    return *PlayingUIManager::Instance().Owner().FindChild(PlayingUIManager::UI_WIN_LOSE);
  }
  // Until the result screen is current, revealed, and any rating dialog over it closed by a tap.
  bool ReachResult() {
    PlayingUIManager& manager = PlayingUIManager::Instance();
    const auto* screen = manager.GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
    if (!StepUntil([&] { return manager.CurrentStateKey() == PlayingUIManager::UI_WIN_LOSE; }) ||
        !screen || !StepUntil([&] { return screen->isRevealed; }, 900))
      return false;
    return PassRateDialog(pointer) && Settle();
  }
  bool InPlay() {
    return Reach("Loading") &&
           StepUntil([] { return mv::PlayLoadingHelper::Instance().IsLoadingFinished(); });
  }
  std::string BarText(const char* key, const char* path) {
    return MenuPanel(key).FindChild(path)->GetComponent<eng::UILabel>()->Text();
  }
  std::string BarCash() {
    eng::SceneObject* cash =
        mv::ui::WinTopBar::Instance()->Owner().FindChild(mv::ui::WinTopBar::strNumCash);
    return cash->GetComponent<eng::UILabel>()->Text();
  }
  // The first level's weapon power against the player's: the road needs it green to start at once.
  void MakeTheFirstLevelGreen() {
    const int power = Model().Weapon().GetMaxPowerOfEquiped();
    const Database::PMConfig::LevelBean& first = Row(0);
    ASSERT_GE(power, first.PowerGreen)
        << "the new player's weapons no longer reach the first level";
  }

  std::shared_ptr<RecordingControllerScreens> controllerScreens =
      std::make_shared<RecordingControllerScreens>();
  eng::UITestPointer pointer{world, [this] { Step(1, 1.0f / 60.0f, 1.0f / 60.0f); }};
  HudThumb thumb{pointer, [this](int frames) { Step(frames, 1.0f / 60.0f, 1.0f / 60.0f); }};
};

TEST_F(MainRoad, ALevelIsPickedWonAndTheListShowsItsStarAndTheBarItsReward) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  MakeTheFirstLevelGreen();
  EXPECT_EQ(List().selectLevelBean->LevelID, 0);
  const int energy = Model().Energy(), cash = Model().Cash();
  ASSERT_NE(TapStart(), nullptr);
  TapStart();  // a second tap during the fade
  EXPECT_TRUE(UILevelModeState::lockStart);
  EXPECT_EQ(Model().Energy(), energy - Row(0).EnergyCost);
  ASSERT_TRUE(InPlay());
  EXPECT_EQ(world.GetService<ILevelLoader>()->LevelBean()->LevelID, 0);
  ASSERT_FALSE(Soldiers().empty());
  EXPECT_EQ(Model().Energy(), energy - Row(0).EnergyCost);  // charged once

  // The fight, by taps on the HUD: each soldier under the crosshair, then the fire button.
  ASSERT_TRUE(OnTheHud());
  eng::Random::InitState(7);  // the same recoil and spread every run
  const std::vector<eng::SceneObject*> soldiers = Soldiers();
  HudThumb::LineUpAhead(soldiers);
  for (eng::SceneObject* soldier : soldiers) ASSERT_TRUE(thumb.AimAndFireAt(*soldier));
  ASSERT_TRUE(ReachResult());
  const auto* screen =
      PlayingUIManager::Instance().GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
  const int stars = screen->result.stars, reward = screen->result.reward;
  ASSERT_GE(stars, 1);
  ASSERT_NE(Tap(Result(), UIWinLoseState::kContinueButton), nullptr);

  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
  EXPECT_FALSE(UILevelModeState::lockStart);  // freed when the menu finished loading
  eng::SceneObject& tile =
      *MenuPanel(MainUIManager::UI_CHOOSE_LEVEL).FindChild("levelmode_level_1");
  for (int s = 0; s < 3; ++s) {
    const auto* star = tile.FindChild("levelmode_satr/levelmode_star" + std::to_string(s))
                           ->GetComponent<eng::UISprite>();
    EXPECT_EQ(star->color.r > 0.9f, s < stars) << s;
  }
  EXPECT_EQ(Model().Cash(), cash + reward);
  ASSERT_TRUE(StepUntil([&] { return BarCash() == std::to_string(cash + reward); }, 300));
  EXPECT_EQ(BarText(MainUIManager::UI_CHOOSE_LEVEL, UILevelModeState::strStarCount),
            std::to_string(stars) + "/" + std::to_string(3 * 25));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, ALostLevelIsRetriedAndLeftForTheLevelList) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  MakeTheFirstLevelGreen();
  const int energy = Model().Energy();
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(InPlay());
  ASSERT_TRUE(LoseByStandingStill(pointer));
  ASSERT_TRUE(ReachResult());
  EXPECT_TRUE(Shown(Result(), "winlose_lose_title"));
  ASSERT_NE(Tap(Result(), UIWinLoseState::kRestartButton), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Switching(); }));
  ASSERT_TRUE(InPlay());
  EXPECT_TRUE(Mission().IsBegin());
  ASSERT_TRUE(LoseByStandingStill(pointer));
  ASSERT_TRUE(ReachResult());
  ASSERT_NE(Tap(Result(), UIWinLoseState::kContinueButton), nullptr);
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
  EXPECT_EQ(Model().Energy(), energy - Row(0).EnergyCost);  // the first levels retry free
  EXPECT_EQ(Model().GetStarOfLevel(0), 0);
  // Entering the first level opened the second, which the list now offers.
  EXPECT_EQ(List().selectLevelBean->LevelID, 1);
  // The player picks the first level again, and the list starts it.
  ASSERT_NE(
      Tap(MenuPanel(MainUIManager::UI_CHOOSE_LEVEL),
          std::string(UILevelModeState::strTile) + "1/" + UILevelModeState::Entrance::strButton),
      nullptr);
  EXPECT_EQ(List().selectLevelBean->LevelID, 0);
  ASSERT_NE(TapStart(), nullptr);
  EXPECT_EQ(Model().Energy(), energy - 2 * Row(0).EnergyCost);
  ASSERT_TRUE(InPlay());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The daily event from the main page: its button opens the dialog, Go fades into the event's
// own level, free of energy, and a second tap during the fade starts nothing more.
TEST_F(MainRoad, GoOnTheDailyEventPlaysTheDailyLevel) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(StepUntil([] { return mv::MainLoadingHelper::Instance().IsLoadingFinished(); }));
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_LOADING));
  ASSERT_NE(Tap(MenuPanel(MainUIManager::UI_LOADING), mv::ui::UILoadingState::strStart), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_MAIN_PAGE));
  ASSERT_FALSE(Model().DailyEvent().IsTodayCompleted());
  ASSERT_NE(Tap(MenuPanel(MainUIManager::UI_MAIN_PAGE), mv::ui::UIMainPageState::strDailyEvent),
            nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_DAILY_EVENT));
  const int energy = Model().Energy();
  eng::SceneObject& dialog = MenuPanel(MainUIManager::UI_DAILY_EVENT);
  ASSERT_NE(Tap(dialog, mv::ui::UIDailyEventState::kGo), nullptr);
  Tap(dialog, mv::ui::UIDailyEventState::kGo);
  ASSERT_TRUE(InPlay());
  EXPECT_EQ(world.GetService<ILevelLoader>()->LevelBean()->LevelID,
            mv::MenuEntry::kDailyEventLevel);
  EXPECT_EQ(Model().Energy(), energy);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A level whose weapon power is yellow: the warning offers Start anyway, which a double tap pays
// once; with too little energy it closes and the controller asks for the energy dialog.
class WarningRoad : public MainRoad {
 protected:
  // The energy dialog, still to come, stands in bare (without a page: as a panel, which needs
  // none), so that the move to it can be seen to happen.
  WarningRoad() {
    MenuScreenFactories::Of(world).Set(
        MainUIManager::UI_ENERGY, [](const std::string& key, bool bar) {
          return std::make_shared<mv::ui::QuietScreenState<mv::ui::AbsPanelState>>(key, bar);
        });
  }
  // The first level beyond the player's power whose yellow band the rifle's upgrades reach,
  // unlocked and selected by taps.
  const Database::PMConfig::LevelBean* PickYellow() {
    const auto& rows = Database::PMConfig::PMConfigReader::Instance().level.ListBean();
    Database::GXWeapon& weapons = Model().Weapon();
    const std::string rifle = weapons.MachineGunEuip();
    for (int q = 0; q < Database::PMConfig::PMConfigReader::Instance().level.CommonLevelNum();
         ++q) {
      const auto& row = rows[static_cast<size_t>(q)];
      if (UILevelModeState::StatusOf(weapons.GetMaxPowerOfEquiped(), row) ==
          UILevelModeState::GREEN)
        continue;
      for (int step = 0; step < 40 && weapons.GetMaxPowerOfEquiped() < row.PowerYellow; ++step)
        weapons.UpgradeLevel(rifle, static_cast<Database::PMConfig::GunComponentType>(step % 4));
      // An upgrade may overshoot a narrow band into green: then the next level's band.
      if (UILevelModeState::StatusOf(weapons.GetMaxPowerOfEquiped(), row) ==
          UILevelModeState::YELLOW)
        return Select(q);
    }
    return nullptr;
  }
  // The level at the position, made reachable and tapped on its page.
  const Database::PMConfig::LevelBean* Select(int q) {
    if (Model().UnlockLevelNum() < q + 1) Model().SetUnlockLevelNum(q + 1);
    const int page = q / UILevelModeState::numItemsOnePage;
    for (int turns = 0; turns < 4 && List().currentPage != page; ++turns)
      Tap(MenuPanel(MainUIManager::UI_CHOOSE_LEVEL),
          List().currentPage < page ? UILevelModeState::strNextPage : UILevelModeState::strPrePage);
    Tap(MenuPanel(MainUIManager::UI_CHOOSE_LEVEL),
        "levelmode_level_" + std::to_string(q % UILevelModeState::numItemsOnePage + 1) +
            "/levelmode_level_select");
    return List().selectLevelBean;
  }
};

TEST_F(WarningRoad, AYellowLevelStartsFromTheWarningAndADoubleTapChargesOnce) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  const auto* level = PickYellow();
  ASSERT_NE(level, nullptr);
  const int energy = Model().Energy();
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_LEVEL_WARN));
  EXPECT_TRUE(Shown(Warning(), UILevelWarnState::strStartGroup));
  EXPECT_TRUE(Shown(Warning(), UILevelWarnState::strUpgradeYellow));
  EXPECT_FALSE(Shown(Warning(), UILevelWarnState::strUpgradeRed));
  EXPECT_EQ(Warning().FindChild(UILevelWarnState::strPower)->GetComponent<eng::UILabel>()->Text(),
            Database::GXWeapon::FormatPower(Model().Weapon().GetMaxPowerOfEquiped(), *level));
  EXPECT_EQ(Model().Energy(), energy);  // nothing paid for the warning
  ASSERT_NE(Tap(Warning(), UILevelWarnState::strStart), nullptr);
  Tap(Warning(), UILevelWarnState::strStart);
  Tap(Warning(), UILevelWarnState::strStart);
  EXPECT_EQ(Model().Energy(), energy - level->EnergyCost);
  ASSERT_TRUE(InPlay());
  EXPECT_EQ(world.GetService<ILevelLoader>()->LevelBean()->LevelID, level->LevelID);
  EXPECT_EQ(Model().Energy(), energy - level->EnergyCost);
}

TEST_F(WarningRoad, TooLittleEnergyClosesTheWarningAndAsksForTheEnergyDialog) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  const auto* level = PickYellow();
  ASSERT_NE(level, nullptr);
  Model().SetEnergy(level->EnergyCost - 1);
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_LEVEL_WARN));
  controllerScreens->asked.clear();
  ASSERT_NE(Tap(Warning(), UILevelWarnState::strStart), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_ENERGY));  // over the list, which came back first
  EXPECT_EQ(MainUIManager::Instance().CurrentState()->LastState()->Key(),
            MainUIManager::UI_CHOOSE_LEVEL);
  EXPECT_EQ(controllerScreens->asked, std::vector<std::string>{MainUIManager::UI_ENERGY});
  EXPECT_EQ(Model().Energy(), level->EnergyCost - 1);
  EXPECT_FALSE(Switching());
  EXPECT_EQ(world.SceneName(), "Main");
  Menus().Last();
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
  EXPECT_FALSE(UILevelModeState::lockStart);

  // A green level with too little energy asks for the same dialog straight from the list.
  Model().SetUnlockLevelNum(1);
  Select(0);
  Model().SetEnergy(0);
  ASSERT_EQ(List().levelDetail.powerStatus, UILevelModeState::GREEN);
  controllerScreens->asked.clear();
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_ENERGY));
  EXPECT_EQ(controllerScreens->asked, std::vector<std::string>{MainUIManager::UI_ENERGY});
  EXPECT_EQ(Model().Energy(), 0);
  EXPECT_FALSE(Switching());
  EXPECT_FALSE(UILevelModeState::lockStart);  // nothing under way: the start works again
}

// A red level past the first two offers only the way to the weapons: the upgrade screen of the
// stronger equipped weapon while it can still be upgraded; closing frees the list's start.
TEST_F(WarningRoad, ARedLevelOffersOnlyTheWeaponsAndCloseReturnsToTheList) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  const int power = Model().Weapon().GetMaxPowerOfEquiped();
  const auto& rows = Database::PMConfig::PMConfigReader::Instance().level.ListBean();
  int red = -1;
  for (int q = 0; q < 25 && red < 0; ++q)
    if (rows[static_cast<size_t>(q)].LevelID >= 2 &&
        UILevelModeState::StatusOf(power, rows[static_cast<size_t>(q)]) == UILevelModeState::RED)
      red = q;
  ASSERT_GE(red, 0);
  Select(red);
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_LEVEL_WARN));
  EXPECT_FALSE(Shown(Warning(), UILevelWarnState::strStartGroup));
  EXPECT_FALSE(Shown(Warning(), UILevelWarnState::strUpgradeYellow));
  EXPECT_TRUE(Shown(Warning(), UILevelWarnState::strUpgradeRed));
  ASSERT_NE(Tap(Warning(), UILevelWarnState::strClose), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_CHOOSE_LEVEL));
  EXPECT_FALSE(UILevelModeState::lockStart);

  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_LEVEL_WARN));
  ASSERT_NE(Tap(Warning(), UILevelWarnState::strWeaponRed), nullptr);
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_UPGRADE));  // once the list is back from the dialog
  EXPECT_FALSE(Warning().ActiveSelf());
}

// The first level with a boss reward, within the weapons' reach, won by taps on the HUD: back in
// the list the reward dialog pops with the level's row and a tap on its claim pays it, once.
TEST_F(WarningRoad, ABossLevelWonByTapsPaysItsRewardInTheBossDialogOnce) {
  ASSERT_NO_FATAL_FAILURE(TapToTheLevelList());
  const auto& tables = Database::PMConfig::PMConfigReader::Instance();
  const auto& rows = tables.level.ListBean();
  int boss = -1;
  for (int q = 0; q < tables.level.CommonLevelNum() && boss < 0; ++q)
    if (tables.bossLevelReward.GetBean(rows[static_cast<size_t>(q)].LevelID)) boss = q;
  ASSERT_GE(boss, 0);
  const Database::PMConfig::LevelBean& level = rows[static_cast<size_t>(boss)];
  const auto& reward = *tables.bossLevelReward.GetBean(level.LevelID);
  // A player who has come this far: the rifle upgraded until the level is green.
  Database::GXWeapon& weapons = Model().Weapon();
  const std::string rifle = weapons.MachineGunEuip();
  for (int step = 0; step < 80 && UILevelModeState::StatusOf(weapons.GetMaxPowerOfEquiped(),
                                                             level) != UILevelModeState::GREEN;
       ++step)
    weapons.UpgradeLevel(rifle, static_cast<Database::PMConfig::GunComponentType>(step % 4));
  const auto* picked = Select(boss);
  ASSERT_NE(picked, nullptr);
  ASSERT_EQ(picked->LevelID, level.LevelID);
  ASSERT_EQ(List().levelDetail.powerStatus, UILevelModeState::GREEN);
  ASSERT_NE(TapStart(), nullptr);
  ASSERT_TRUE(InPlay());

  ASSERT_TRUE(OnTheHud());
  eng::Random::InitState(7);
  const std::vector<eng::SceneObject*> soldiers = Soldiers();
  ASSERT_FALSE(soldiers.empty());
  HudThumb::LineUpAhead(soldiers);
  for (eng::SceneObject* soldier : soldiers) ASSERT_TRUE(thumb.AimAndFireAt(*soldier));
  ASSERT_TRUE(ReachResult());
  EXPECT_FALSE(Shown(Result(), "winlose_lose_title"));
  ASSERT_NE(Tap(Result(), UIWinLoseState::kContinueButton), nullptr);

  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(ReachScreen(MainUIManager::UI_BOSS_REWARD));
  eng::SceneObject& dialog = MenuPanel(MainUIManager::UI_BOSS_REWARD);
  EXPECT_EQ(dialog.FindChild("lb_reward_num_0")->GetComponent<eng::UILabel>()->Text(),
            "x" + std::to_string(reward.NumCash));
  EXPECT_EQ(dialog.FindChild("lb_thanks")->GetComponent<eng::UILabel>()->Text(),
            "\"" + reward.CompletionText + "\"");
  Database::GXModel& m = Model();
  const int cash = m.Cash(), gold = m.Gold(), grenades = m.Props().NumGrenade(),
            kits = m.Props().NumMedKit();
  ASSERT_NE(Tap(dialog, mv::ui::UIBossRewardState::kClaim), nullptr);
  Tap(dialog, mv::ui::UIBossRewardState::kClaim);  // a second tap while it closes
  ASSERT_TRUE(
      StepUntil([&] { return Menus().CurrentStateKey() != MainUIManager::UI_BOSS_REWARD; }));
  Settle();
  const bool grenade = reward.Reward3Type == "Booster_Grenade";
  EXPECT_EQ(m.Cash(), cash + reward.NumCash);
  EXPECT_EQ(m.Gold(), gold + reward.NumGold);
  EXPECT_EQ(m.Props().NumGrenade(), grenades + (grenade ? reward.NumReward3 : 0));
  EXPECT_EQ(m.Props().NumMedKit(), kits + (grenade ? 0 : reward.NumReward3));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace qJ::test
