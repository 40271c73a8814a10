// The game's loop from the command line's options: offscreen when a screenshot is wanted and no
// display is there, headless otherwise, for exactly the frames asked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/FrameLoop.h"
#include "app/GameBoot.h"
#include "engine/core/LaunchOptions.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

// Each test passes a command line to Run, which parses it, opens a session, boots the game and
// runs the loop on the fixture's own world. The frame count can therefore still be read after Run
// returns.
class FrameLoop : public eng::test::EngineTest {
 protected:
  FrameLoop() {
    // As on a machine with no desktop session.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
  // Removing a file that does not exist is no error, so tests that write no screenshot need no
  // special case.
  ~FrameLoop() override { std::filesystem::remove(shotFile); }

  int Run(const std::vector<std::string>& args) {
    std::string error;
    const auto options = eng::LaunchOptions::Parse(args, &error);
    EXPECT_TRUE(options) << error;
    // -1 marks a command line that did not parse; no test expects it.
    if (!options) return -1;
    eng::DesktopSession session(world, WindowOptions(*options));
    // The session ends with this call, so what the tests ask about it is copied out first.
    mode = session.Mode();
    drew = session.Draws();
    EXPECT_FALSE(BootGame(world, GAME_CONTENT_DIR).has_value());
    return RunGame(world, session, *options, [] { return false; });
  }

  // The process id keeps test processes running side by side from overwriting or deleting each
  // other's picture.
  const std::string shotFile =
      (std::filesystem::temp_directory_path() / ("game-loop-" + std::to_string(::getpid()) + ".png")).string();
  eng::RenderHost::Mode mode = eng::RenderHost::Mode::Headless;
  bool drew = false;
};

TEST_F(FrameLoop, WithoutADisplayNothingIsDrawn) {
  EXPECT_EQ(Run({"--frames", "5"}), 0);
  EXPECT_EQ(mode, eng::RenderHost::Mode::Headless);
  EXPECT_EQ(world.GetTime().FrameCount(), 5);
}

TEST_F(FrameLoop, AHeadlessScreenshotIsRefusedBeforeAnyFrame) {
  // The 1 comes from RunGame, after the boot, and the frame count shows that it gave up before
  // stepping.
  EXPECT_EQ(Run({"--headless", "--frames", "5", "--screenshot", shotFile}), 1);
  EXPECT_EQ(world.GetTime().FrameCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(shotFile));
}

TEST_F(FrameLoop, AScreenshotIsTheLastFrameDrawnOffscreen) {
  const int code = Run({"--frames", "3", "--screenshot", shotFile});
  // Whether drawing works is known only once the session exists, so the exit code is kept and
  // judged after this check.
  if (!drew) GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(mode, eng::RenderHost::Mode::Offscreen);
  EXPECT_EQ(world.GetTime().FrameCount(), 3);
  std::ifstream file(shotFile, std::ios::binary);
  ASSERT_TRUE(file) << shotFile;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  eng::Image shot;
  std::string error;
  ASSERT_TRUE(eng::Image::DecodePng(bytes, shotFile, shot, error)) << error;
  // The arguments name no size, so these are the default window's dimensions.
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
}

}  // namespace
}  // namespace game
