// The HUD over the first level, drawn offscreen as the game draws it, on a 16:9 screen and on a
// phone's wider one, and compared with the references kept in reference/: every control must be
// readable and placed from the stored layout on both, and a tutorial step readable over it.
//
// To regenerate the references after a deliberate change (look at them first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/app/test_hud_gl
// A failing run writes what it drew next to the test binary as <reference>_actual.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/core/Random.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/render/Image.h"
#include "framework/debug/DebugConfig.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneSwitcher.h"
#include "framework/ui/IPlayingTutorial.h"
#include "level/PlayingUIManager.h"
#include "level/TestLevelEntry.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReferenceImage.h"
#include "ui/PlayingTutorialManager.h"

namespace qJ::test {
namespace {

class HudScreenshot : public eng::test::EngineTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  static constexpr eng::FrameStep kStep{1.0f / 30.0f, 1.0f / 30.0f};

  void SetUp() override {
    eng::Random::InitState(1);  // the same loading tip and the same level every run
    eng::RenderHost::Options options;
    options.width = GetParam().first;
    options.height = GetParam().second;
    options.offscreen = true;
    session = std::make_unique<eng::DesktopSession>(world, options);
    if (!session->Draws())
      GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << session->Error();
    ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR).has_value());
  }
  void TearDown() override { session.reset(); }
  template <class Pred>
  bool RunUntil(Pred done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      if (!session->RunFrame(kStep)) return false;
    return done();
  }
  static bool Switched(eng::World& world, const char* scene) {
    return world.SceneName() == scene && !mv::SceneSwitcher::Instance().IsSwitching();
  }

  // Into the first level, its tutorial on or off, until the first weapon is in hand.
  void EnterFirstLevel(bool tutorial) {
    ASSERT_TRUE(RunUntil([&] { return Switched(world, "Main"); }));
    DebugConfig::Instance().openPlayingTutor = tutorial;
    ASSERT_TRUE(TestLevelEntry::Enter(world, 0));
    ASSERT_TRUE(RunUntil([&] {
      return Switched(world, "Loading") && mv::PlayLoadingHelper::Instance().IsLoadingFinished();
    }));
    ASSERT_TRUE(RunUntil(
        [] { return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching(); }));
    ASSERT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  }
  // The next frame against the reference of this name and screen.
  void MatchReference(const std::string& what) {
    eng::Image actual;
    ASSERT_TRUE(session->RunFrame(kStep, &actual));
    const std::string name =
        what + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    const std::string reference = std::string(APP_REFERENCE_DIR) + "/" + name + ".png";
    if (eng::test::ReferenceImage::Updating()) {
      std::string error;
      ASSERT_TRUE(actual.WritePng(reference, error)) << error;
      GTEST_SKIP() << "wrote " << reference;
    }
    EXPECT_TRUE(eng::test::ReferenceImage::Matches(
        actual, reference, std::string(APP_OUTPUT_DIR) + "/" + name + "_actual.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::unique_ptr<eng::DesktopSession> session;
};

// A player who has been taught sees every control.
TEST_P(HudScreenshot, TheFirstLevelsHudMatchesReference) {
  EnterFirstLevel(false);
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(session->RunFrame(kStep));  // before any soldier's first shot
  MatchReference("hud");
}

// A new player's second step: the joystick alone, blinking, with the finger hint sliding over
// it, the look side shaded and the line that says what to do.
TEST_P(HudScreenshot, TheFirstLevelsTutorialStepMatchesReference) {
  EnterFirstLevel(true);
  world.GetService<IPlayingTutorial>()->Signal("rotate");
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(session->RunFrame(kStep));
  ASSERT_EQ(mv::ui::PlayingTutorialManager::Instance()->step, 1);
  MatchReference("tutorial");
}

// 16:9, and a phone's 19.5:9 at the same height.
INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshot,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1560, 720},
                                           std::pair{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace qJ::test
