// The start panel and the main page under the top bar, drawn offscreen from the game's own pages
// and compared with the references kept in reference/.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/menu/test_menu_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include "data/model/GXModel.h"
#include "menu/MenuComponents.h"
#include "platform/controller/GXController.h"
#include "tests/screens/OffscreenScreensTest.h"
#include "ui/MainUIManager.h"

namespace mv::ui::test {
namespace {

class MenuScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override {
    Open(960, 540);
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
