// The start panel, the main page and the level list under the top bar, drawn offscreen from the
// game's own pages and compared with the references kept in reference/.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/menu/test_menu_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include "data/model/GXModel.h"
#include "data/tables/PMConfigReader.h"
#include "menu/MenuComponents.h"
#include "menu/UILevelModeState.h"
#include "platform/controller/GXController.h"
#include "tests/screens/OffscreenScreensTest.h"
#include "ui/MainUIManager.h"

namespace mv::ui::test {
namespace {

class MenuScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override { OpenAt(960, 540); }
  void OpenAt(int width, int height) {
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
    OpenAt(width, height);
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

}  // namespace
}  // namespace mv::ui::test
