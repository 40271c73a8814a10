// The start panel and the main page under the top bar, drawn offscreen through the desktop
// session from the game's own pages and compared with the references kept in reference/ within
// the tolerance tests/support/ReferenceImage.h explains.
//
// To regenerate the references after a deliberate change (look at the results first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/menu/test_menu_gl
// A failing run writes what it drew next to the test binary as <name>_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkComponents.h"
#include "framework/helpers/WidgetButtonKit.h"
#include "level/LevelComponents.h"
#include "menu/MenuComponents.h"
#include "platform/controller/GXController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReferenceImage.h"
#include "ui/GameUiComponents.h"
#include "ui/MainUIManager.h"

namespace mv::ui::test {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr eng::FrameStep kStep{1.0f / 60.0f, 1.0f / 60.0f};

class MenuScreenshot : public eng::test::EngineTest {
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
    InstallMenuScreens(world);
    world.Clock().SetFixedUtc(1'710'072'000.0);
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/MenuScreens");
    ASSERT_TRUE(screens);
    world.Instantiate(screens->Root());
  }
  void TearDown() override { session.reset(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(session->RunFrame(kStep));
  }
  void ExpectMatches(const std::string& name) {
    eng::Image actual;
    ASSERT_TRUE(session->RunFrame(kStep, &actual));
    ASSERT_EQ(actual.width, kWidth);
    ASSERT_EQ(actual.height, kHeight);
    const std::string reference = std::string(MENU_REFERENCE_DIR) + "/" + name + ".png";
    if (eng::test::ReferenceImage::Updating()) {
      std::string error;
      ASSERT_TRUE(actual.WritePng(reference, error)) << error;
      GTEST_SKIP() << "wrote " << reference;
    }
    EXPECT_TRUE(eng::test::ReferenceImage::Matches(
        actual, reference, std::string(MENU_OUTPUT_DIR) + "/" + name + "_actual.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::unique_ptr<eng::DesktopSession> session;
};

TEST_F(MenuScreenshot, TheStartPanelMatchesReference) {
  Frames(4);  // the manager opens the start panel
  ExpectMatches("start_panel_960x540");
}

TEST_F(MenuScreenshot, TheMainPageUnderTheTopBarMatchesReference) {
  Frames(4);
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetCash(12500);
  model.SetGold(340);
  ASSERT_TRUE(qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_MAIN_PAGE));
  Frames(90);  // past the pulses' first swing, so the picture does not hang on a frame count
  ExpectMatches("main_page_960x540");
}

}  // namespace
}  // namespace mv::ui::test
