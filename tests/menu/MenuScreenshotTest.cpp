// The start panel, the main page, the store and the shop's gold packs under the top bar, the
// buy-booster dialog over the store and the energy dialog over the main page, drawn offscreen
// from the game's own pages and compared with the references kept in reference/; the store also
// at a long phone's aspect.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/menu/test_menu_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include "data/model/GXModel.h"
#include "data/tables/PMConfigReader.h"
#include "menu/MenuComponents.h"
#include "platform/controller/GXController.h"
#include "tests/screens/OffscreenScreensTest.h"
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

}  // namespace
}  // namespace mv::ui::test
