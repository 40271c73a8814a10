// The rate dialog on the game's own page: Rate asks the phone's host for the store page and
// keeps the dialog open; Close goes back to the screen below.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "level/PlayingUIManager.h"
#include "platform/bridge/PlatformSession.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/TestHost.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIRateState.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

// Puts the rate dialog over the result screen and works it by taps, with a recording host in place
// of the phone. The host is installed before the screens are built.
TEST_F(ScreenTest, RateOpensTheStorePageAndCloseGoesBack) {
  auto host = std::make_shared<vq::SDK::TestHost>();
  qJ::PlatformSession::Install(world, host);
  auto page = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
  ASSERT_TRUE(page);
  world.Instantiate(page->Root());
  Frames();
  PlayingUIManager& manager = PlayingUIManager::Instance();
  // The result screen is opened first so that Close has a definite screen to return to.
  ASSERT_TRUE(manager.Next(PlayingUIManager::UI_WIN_LOSE, {true}));
  Frames(2);
  ASSERT_TRUE(manager.Next(PlayingUIManager::UI_RATE));
  Frames(4);
  eng::SceneObject& dialog = *manager.Owner().FindChild(PlayingUIManager::UI_RATE);
  eng::UITestPointer pointer(world, [this] { Frames(); });

  ASSERT_NE(pointer.Tap(dialog, UIRateState::kRateButton), nullptr);
  // Must stop the test on failure, since taking the front of an empty list below would be
  // undefined.
  ASSERT_EQ(host->CountOf("rate"), 1u);
  EXPECT_EQ(host->CallsOf("rate").front().args,
            std::vector<vq::SDK::HostArg>{std::string(UIRateState::PackageId())});
  // Gives a wrongly triggered close time to take effect before the dialog is checked to be still
  // current.
  Frames(2);
  EXPECT_EQ(manager.CurrentStateKey(), PlayingUIManager::UI_RATE);

  ASSERT_NE(pointer.Tap(dialog, UIRateState::kCloseButton), nullptr);
  Frames(2);
  EXPECT_EQ(manager.CurrentStateKey(), PlayingUIManager::UI_WIN_LOSE);
  EXPECT_FALSE(dialog.ActiveSelf());
  EXPECT_TRUE(manager.Owner().FindChild(PlayingUIManager::UI_WIN_LOSE)->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
