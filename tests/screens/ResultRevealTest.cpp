// The result comes in on real time while the game runs slowed: slow motion for two real
// seconds, then the title, the stars, the target rows, the reward, and the buttons last.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "level/PlayingUIManager.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/UIWinLoseState.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

TEST_F(ScreenTest, TheRevealRunsOnRealTimeInItsOrderAndOffersTheButtonsLast) {
  auto page = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
  ASSERT_TRUE(page);
  world.Instantiate(page->Root());
  Frames();
  PlayingUIManager& manager = PlayingUIManager::Instance();
  eng::SceneObject& panel = *manager.Owner().FindChild(PlayingUIManager::UI_WIN_LOSE);
  ASSERT_TRUE(manager.Next(PlayingUIManager::UI_WIN_LOSE, {true}));

  // Frames of 1/8 s real time during which the game itself moves by a tenth of that.
  const auto step = [&] { Step(1, 0.0125f, 0.125f); };
  const char* parts[] = {"winlose_win_title", "winlose_star/winlose_star1/winlose_star_big",
                         "winlose_target1", "winlose_num_reward", "winlose_continue"};
  std::map<std::string, int> shownAt;  // the frame each part first showed
  for (int frame = 0; frame < 80; ++frame) {
    step();
    if (frame == 2) {
      EXPECT_EQ(world.GetTime().TimeScale(), UIWinLoseState::kSlowScale);
    }
    for (const char* part : parts)
      if (!shownAt.count(part) && panel.FindChild(part)->ActiveInHierarchy()) shownAt[part] = frame;
  }
  ASSERT_EQ(shownAt.size(), std::size(parts));
  // Two real seconds of slow motion (16 frames) before the title, whatever the game's speed.
  EXPECT_GE(shownAt["winlose_win_title"], 16);
  EXPECT_LE(shownAt["winlose_win_title"], 18);
  std::vector<int> order;
  for (const char* part : parts) order.push_back(shownAt[part]);
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(order[i - 1], order[i]) << parts[i - 1] << " before " << parts[i];
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(manager.GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE)->isRevealed);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
