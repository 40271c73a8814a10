// A session with no display and no screenshots wanted: no window, no GL, nothing drawn, and the
// world's frames run as they would in a window.
#include <gtest/gtest.h>

#include "engine/desktop/DesktopSession.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/LabelText.h"
#include "engine/ui/UISystem.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class HeadlessSession : public EngineTest {};

TEST_F(HeadlessSession, RunsFramesWithoutAWindowOrRenderer) {
  RenderHost::Options options;
  options.width = 800;
  options.height = 480;
  options.headless = true;
  options.screenshots = true;  // asked for, but headless wins
  {
    DesktopSession session(world, options);
    EXPECT_EQ(session.Mode(), RenderHost::Mode::Headless);
    EXPECT_FALSE(session.Draws());
    EXPECT_EQ(session.GetWindow(), nullptr);
    EXPECT_TRUE(session.GetRenderer().IsNull());
    EXPECT_EQ(world.Screen().width, 800);
    EXPECT_EQ(world.Screen().height, 480);
    EXPECT_NE(Input::Of(world), nullptr);
    ASSERT_NE(UISystem::Of(world), nullptr);
    EXPECT_NE(world.GetService<RenderSystem>(), nullptr);
    // No font is read: labels keep the kit's fixed measure.
    EXPECT_FLOAT_EQ(UISystem::Of(world)->MeasureText("abc", 20), LabelText::FixedAdvanceWidth("abc", 20));

    Image shot;
    EXPECT_TRUE(session.RunFrame({1.0f / 60, 1.0f / 60}));
    EXPECT_FALSE(session.RunFrame({1.0f / 60, 1.0f / 60}, &shot));
    EXPECT_TRUE(shot.Empty());
    EXPECT_EQ(world.GetTime().FrameCount(), 2);
    EXPECT_EQ(session.GetRenderer().Stats().frames, 0u);
  }
  // The session took its renderer with it; the world runs on.
  EXPECT_EQ(world.GetService<RenderSystem>(), nullptr);
  Step();
  EXPECT_EQ(world.GetTime().FrameCount(), 3);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace eng::test
