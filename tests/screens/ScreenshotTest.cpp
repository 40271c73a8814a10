// Play screens drawn offscreen through the desktop session from the game's own pages (the pause
// screen alone and with the energy dialog popped over it, the result of a won level, the menu's
// settings dialog) and compared with the references kept in reference/ within the tolerance
// tests/support/ReferenceImage.h explains.
//
// To regenerate the reference after a deliberate change (look at the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/screens/test_screens_gl
// A failing run writes what it drew next to the test binary as <reference>_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataComponents.h"
#include "data/model/GXModel.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/helpers/WidgetButtonKit.h"
#include "level/LevelComponents.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReferenceImage.h"
#include "ui/GameUiComponents.h"
#include "ui/UISettingState.h"

namespace mv::ui::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr eng::FrameStep kStep{1.0f / 60.0f, 1.0f / 60.0f};

class ScreensScreenshot : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    eng::RenderHost::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    session = std::make_unique<eng::DesktopSession>(world, options);
    if (!session->Draws())
      GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << session->Error();
    eng::RegisterRenderComponents(world.Registry());
    qJ::RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    RegisterGameUiComponents(world.Registry());
    qJ::RegisterLevelComponents(world.Registry());
    qJ::WidgetButtonKit::Install(world);
    InstallGameUi(world);
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    ASSERT_TRUE(screens);
    world.Instantiate(screens->Root());
  }
  void TearDown() override { session.reset(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(session->RunFrame(kStep));
  }
  // Draws one more frame and compares it with the named reference (or writes it when updating).
  void ExpectMatches(const std::string& name) {
    eng::Image actual;
    ASSERT_TRUE(session->RunFrame(kStep, &actual));
    ASSERT_EQ(actual.width, kWidth);
    ASSERT_EQ(actual.height, kHeight);
    const std::string reference = std::string(SCREENS_REFERENCE_DIR) + "/" + name + ".png";
    if (eng::test::ReferenceImage::Updating()) {
      std::string error;
      ASSERT_TRUE(actual.WritePng(reference, error)) << error;
      GTEST_SKIP() << "wrote " << reference;
    }
    EXPECT_TRUE(eng::test::ReferenceImage::Matches(
        actual, reference, std::string(SCREENS_OUTPUT_DIR) + "/" + name + "_actual.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::unique_ptr<eng::DesktopSession> session;
};

TEST_F(ScreensScreenshot, ADialogOverAPanelMatchesReference) {
  Frames(1);  // the manager builds and hides its screens
  qJ::PlayingUIManager& manager = qJ::PlayingUIManager::Instance();
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_ENERGY));
  Frames(20);  // past the pop's 0.15 s
  ExpectMatches("pause_energy_640x360");
}

TEST_F(ScreensScreenshot, ThePauseScreenMatchesReference) {
  // The first level won once: past its tutorial, so the pause screen offers Exit too.
  Database::GXController::Instance().model->SetStarOfLevel(0, 1);
  Frames(1);
  ASSERT_TRUE(qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ExpectMatches("pause_640x360");
}

TEST_F(ScreensScreenshot, TheWinScreenMatchesReference) {
  Database::GXController::Instance().model->SetStarOfLevel(0, 1);  // a repeat win: no rating asked
  Frames(1);
  ASSERT_TRUE(qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_WIN_LOSE, {true}));
  Frames(400);  // the reveal, on real time
  ExpectMatches("win_640x360");
}

// The menu's settings dialog as it opens over the menus, with the saved settings bound.
TEST_F(ScreensScreenshot, TheSettingsDialogMatchesReference) {
  Frames(1);
  auto page = world.GetResources().Load<eng::TemplateAsset>("UIPage/settingpanel");
  ASSERT_TRUE(page);
  eng::SceneObject& dialog =
      world.Instantiate(page->Root(), &qJ::PlayingUIManager::Instance().Owner());
  UISettingState settings("settingpanel", false);
  settings.Prepare();
  AbsBrumbleGameUIState::SetActiveAll(dialog, true);
  AbsBrumbleGameUIState::SetActiveAll(*dialog.FindChild(UISettingState::kCredits), false);
  Frames(2);
  ExpectMatches("settings_640x360");
}

}  // namespace
}  // namespace mv::ui::test
