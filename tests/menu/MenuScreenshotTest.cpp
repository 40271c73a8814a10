// The start panel, the main page, the level list and its warning, the weapon screens (the
// weapon's turning model drawn into the screen's preview area), the store and the shop's gold
// packs under the top bar, the buy-booster dialog over the store, the energy dialog over the main
// page, the spin wheel, the seven-day gift, the limited-time offer and the daily gold plan, drawn
// offscreen from the game's own pages and compared with the references kept in reference/; the
// level list and the store also at a long phone's aspect.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/menu/test_menu_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include "data/model/GXDailyBonus.h"
#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/tables/PMConfigReader.h"
#include "engine/anim/AnimRegistration.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/physics/PhysicsModule.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/MenuComponents.h"
#include "menu/UIBonus199State.h"
#include "menu/UIDailyGiftState.h"
#include "menu/UILevelModeState.h"
#include "menu/UISpecialOfferState.h"
#include "menu/UISpinState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIWeaponState.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/PlayerComponents.h"
#include "tests/screens/OffscreenScreensTest.h"
#include "ui/LoadingManager.h"
#include "ui/MainUIManager.h"

namespace mv::ui::test {
namespace {

class MenuScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override { OpenMenus(960, 540); }
  void OpenMenus(int width, int height) {
    Open(width, height);
    if (IsSkipped()) return;
    InstallMenuScreens(world);
    world.Clock().SetFixedUtc(1'710'072'000.0);
    Instantiate("Prefabs/MenuScreens");
    Frames(4);  // the manager opens the start panel
  }
};

TEST_F(MenuScreenshot, TheStartPanelMatchesReference) {
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "start_panel_960x540");
}

TEST_F(MenuScreenshot, TheMainPageUnderTheTopBarMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetCash(12500);
  model.SetGold(340);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_MAIN_PAGE));
  Frames(90);  // past the pulses' first swing
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "main_page_960x540");
}

// A player some levels in: stars won, the next level selected, the later ones locked.
class LevelListScreenshot : public MenuScreenshot {
 protected:
  void SetUp() override {}
  void Shoot(int width, int height, const char* name, bool warn = false) {
    OpenMenus(width, height);
    if (IsSkipped()) return;
    Database::GXModel& model = *Database::GXController::Instance().model;
    model.SetCash(12500);
    model.SetGold(340);
    model.SetUnlockLevelNum(6);
    const int stars[] = {3, 2, 1, 3, 0};
    for (int q = 0; q < 5; ++q) model.SetStarOfLevel(q, stars[q]);
    ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_CHOOSE_LEVEL));
    Frames(30);
    if (warn) {
      // The fifth level is out of the weapons' reach (red): only the way to the weapons.
      const auto& level = Database::PMConfig::PMConfigReader::Instance().level.ListBean()[4];
      ASSERT_TRUE(
          qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_LEVEL_WARN, {level, false}));
      Frames(30);  // past the pop
    }
    ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, name);
  }
};

TEST_F(LevelListScreenshot, TheLevelListMatchesReferenceOnADesktop) {
  Shoot(960, 540, "level_list_960x540");
}

TEST_F(LevelListScreenshot, TheLevelListMatchesReferenceOnAPhone) {
  Shoot(1040, 480, "level_list_1040x480");
}

TEST_F(LevelListScreenshot, TheWarningOverTheLevelListMatchesReference) {
  Shoot(960, 540, "level_warning_960x540", true);
}

// A saved player part-way: some boosters, one one-time item, no free training left.
void StorePlayer() {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetCash(12500);
  model.SetGold(340);
  model.Props().SetNumGrenade(4);
  model.Props().SetNumMedKit(2);
  model.Props().SetIsDoubleTrain(true);
  model.FreeHPManager().SetRemainNum(0);
  model.FreeHPManager().SetTimeStampSec(1'710'072'000 - 3661);
}

TEST_F(MenuScreenshot, TheStoreMatchesReference) {
  StorePlayer();
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_STORE));
  Frames(90);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "store_960x540");
}

TEST_F(MenuScreenshot, TheEnergyDialogOverTheMainPageMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetEnergy(3);
  model.EnergyManager().SetTimeStampSec(model.EnergyManager().CurrentTimeSec() - 61);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_MAIN_PAGE));
  Frames(4);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_ENERGY));
  Frames(30);  // past the pop
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "energy_960x540");
}

TEST_F(MenuScreenshot, TheBuyBoosterDialogOverTheStoreMatchesReference) {
  StorePlayer();
  qJ::MainUIManager& menus = qJ::MainUIManager::Instance();
  ASSERT_TRUE(menus.Next(qJ::MainUIManager::UI_STORE));
  Frames(4);
  ASSERT_TRUE(menus.Next(qJ::MainUIManager::UI_BUY_BOOSTER,
                         {*Database::PMConfig::PMConfigReader::Instance().prop.AllGun()}));
  Frames(30);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "buy_booster_960x540");
}

TEST_F(MenuScreenshot, TheShopsGoldPacksMatchReference) {
  StorePlayer();
  ASSERT_TRUE(
      qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_CURRENCY, {std::string("gold")}));
  Frames(4);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "gold_packs_960x540");
}

// A 19.5:9 phone: the store keeps its blocks apart and inside the screen.
class MenuScreenshotLongPhone : public MenuScreenshot {
 protected:
  void SetUp() override { OpenMenus(1170, 540); }
};

TEST_F(MenuScreenshotLongPhone, TheStoreMatchesReference) {
  StorePlayer();
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_STORE));
  Frames(90);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "store_1170x540");
}

// The weapon and upgrade screens on a good phone, where the chosen weapon's model turns in the
// preview area in front of the menu's sky.
class WeaponScreenshot : public MenuScreenshot {
 protected:
  void SetUp() override {
    MenuScreenshot::SetUp();
    if (IsSkipped()) return;
    eng::RegisterAnimComponents(world.Registry());
    eng::RegisterPhysicsComponents(world.Registry());
    eng::RegisterParticleComponents(world.Registry());
    qJ::RegisterPlayerComponents(world.Registry());
    // The menu scene's sky behind the page, switched on by the screens, then the preview.
    InstantiateWeaponPreview();
    ASSERT_TRUE(qJ::BrumblePlatform::IsGoodPhone());
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    Database::GXModel& model = *Database::GXController::Instance().model;
    model.SetCash(12500);
    model.SetGold(340);
  }
  void Open(const char* key, const char* weapon) {
    const auto* bean = Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon(weapon);
    ASSERT_NE(bean, nullptr);
    ASSERT_TRUE(qJ::MainUIManager::Instance().Next(key, {*bean}));
    Frames(90);  // the carousel settles and the pulses pass their first swing
  }
};

TEST_F(WeaponScreenshot, TheWeaponScreenWithThePreviewMatchesReference) {
  Open(UIWeaponState::kKey, "Weapon_4");
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "weapon_screen_960x540");
}

TEST_F(WeaponScreenshot, TheUpgradeScreenWithThePreviewMatchesReference) {
  Open(UIUpgradeState::kKey, "Weapon_4");
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "upgrade_screen_960x540");
}

// The spin wheel under the top bar with its slots filled from a fixed seed, and the seven-day gift
// on the fourth day of a streak with the first two days claimed.
TEST_F(MenuScreenshot, TheSpinWheelMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetCash(12500);
  model.SetGold(340);
  model.FreeSpinManager().SetRemainNum(1);
  model.SetSpinStarNum(1);
  eng::Random::InitState(7);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(UISpinState::kKey));
  Frames(90);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "spin_wheel_960x540");
}

TEST_F(MenuScreenshot, TheSevenDayGiftMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.DailyBonus().SetNumConsecutiveLoginDay(4);
  for (int day : {1, 2}) model.DailyBonus().SetIsClaimed(day, true);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(UIDailyGiftState::kKey));
  Frames(8);  // the pop has ended; the claim markers' glow is mid-blink
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "daily_gift_960x540");
}

// The limited-time offer over the main page with 30 h 05 min 09 s left, and the daily gold plan
// joined the day before, with the day's gold to collect.
TEST_F(MenuScreenshot, TheLimitedOfferMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  const std::int64_t start = 1'710'072'000 - (48 - 30) * 3600 + 5 * 60 + 9;
  model.SetLtoStartTimeTicks(Database::ModelClock::kEpochTicks +
                             start * Database::ModelClock::kTicksPerSecond);
  model.OneShot().SetIsOpenBonus199Lto(true);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_MAIN_PAGE));
  Frames(4);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(UISpecialOfferState::kKey));
  Frames(8);  // past the pop
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "limited_offer_960x540");
}

TEST_F(MenuScreenshot, TheDailyGoldPlanMatchesReference) {
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.Bonus199().SetHasBonus199(true);
  model.Bonus199().SetJoinTimeSec(1'710'072'000 - 86'400);
  model.Bonus199().SetLastClaimTimeSec(1'710'072'000 - 86'400);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_MAIN_PAGE));
  Frames(4);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(UIBonus199State::kKey));
  Frames(8);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "daily_gold_plan_960x540");
}

// The weapon screens' backdrop: the menu scene's sky camera switched on, with nothing over it.
class SkyScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override { Open(960, 540); }
};

TEST_F(SkyScreenshot, TheSkyBackdropMatchesReference) {
  if (IsSkipped()) return;
  Instantiate("Prefabs/SkyCamera");
  eng::SceneObject* sky = world.Find("SkyCamera");
  ASSERT_EQ(sky, nullptr);  // it waits switched off
  for (eng::SceneObject* root : world.Roots())
    if (root->Name() == "SkyCamera") root->SetActive(true);
  Frames(2);
  ExpectMatches(MENU_REFERENCE_DIR, MENU_OUTPUT_DIR, "sky_960x540");
}

}  // namespace
}  // namespace mv::ui::test
