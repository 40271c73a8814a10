// The pause panel with the energy dialog popped over it, drawn offscreen from the game's own
// pages and compared with the reference kept in reference/.
//
// To regenerate the reference after a deliberate change (look at the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/screens/test_screens_gl
// A failing run writes what it drew next to the test binary as pause_energy_640x360_actual.png.
#include <gtest/gtest.h>

#include "level/PlayingUIManager.h"
#include "tests/screens/OffscreenScreensTest.h"

namespace mv::ui::test {
namespace {

class ScreensScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override {
    Open(640, 360);
    if (IsSkipped()) return;
    Instantiate("Prefabs/PlayScreens");
  }
};

TEST_F(ScreensScreenshot, ADialogOverAPanelMatchesReference) {
  Frames(1);  // the manager builds and hides its screens
  qJ::PlayingUIManager& manager = qJ::PlayingUIManager::Instance();
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_ENERGY));
  Frames(20);  // past the pop's 0.15 s
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "pause_energy_640x360");
}

}  // namespace
}  // namespace mv::ui::test
