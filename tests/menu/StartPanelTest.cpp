// The start panel's pops after the menu has loaded: the welcome and the gift once a run, a forced
// ad instead for players still in the first tutorial steps or without a day to claim, and
// nothing before the loading has finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILoadingState.h"
#include "tests/menu/MenuScreensFixture.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

class StartPanel : public MenuScreensTest {
 protected:
  StartPanel() {
    UILoadingState::isFirst = true;
    UILoadingState::isShowDailyBonus = false;
    Frames(3);  // the start panel has opened, before the loading finished
    journal.Take();
  }
  // Steps frames one by one, counting each time the gift pops and closing it again, so that the
  // start panel comes back as when the player dismisses it.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      MenuScreensTest::Frames();
      const bool shown = manager->CurrentStateKey() == MainUIManager::UI_DAILY_GIFT;
      if (shown && !giftShown) {
        ++giftRequests;
        manager->Last("", {});
      }
      giftShown = shown;
    }
  }
  void Unclaimed(bool unclaimed) {
    Model().DailyBonus().SetNumConsecutiveLoginDay(1);
    Model().DailyBonus().SetIsClaimed(1, !unclaimed);
  }
  // Back to the start panel from the main page, as a player does after the loading.
  void Return() {
    ASSERT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
    manager->Last(MainUIManager::UI_LOADING);
    Frames(3);
  }
  bool Welcomed() {
    for (const std::string& line : journal.Take())
      if (line == "vx_welcomeback") return true;
    return false;
  }

  int giftRequests = 0;
  bool giftShown = false;
};

TEST_F(StartPanel, APlayerPastTheFirstStepsGetsTheWelcomeAndTheGiftOnceARun) {
  Model().SetTutorialStep(3);
  Unclaimed(true);
  mv::MainLoadingHelper::Instance().isLoadingFinished = true;
  Return();  // the gift comes 0.1 s after the welcome
  EXPECT_TRUE(Welcomed());
  EXPECT_EQ(giftRequests, 1);
  Return();
  Frames(2);
  EXPECT_FALSE(Welcomed());
  EXPECT_EQ(giftRequests, 1);
}

TEST_F(StartPanel, ANewPlayerGetsNoGiftButAClaimableDayLaterPopsItOnce) {
  Model().SetTutorialStep(0);
  Unclaimed(true);
  mv::MainLoadingHelper::Instance().isLoadingFinished = true;
  Return();  // the first pop: a forced ad instead of the gift
  Frames(2);
  EXPECT_TRUE(Welcomed());
  EXPECT_EQ(giftRequests, 0);
  Return();  // a later return pops the claimable day once
  Frames(2);
  EXPECT_EQ(giftRequests, 1);
  Return();
  Frames(2);
  EXPECT_EQ(giftRequests, 1);
}

TEST_F(StartPanel, BeforeTheLoadingHasFinishedNothingPops) {
  Model().SetTutorialStep(3);
  Unclaimed(true);
  Return();
  Frames(2);
  EXPECT_FALSE(Welcomed());
  EXPECT_EQ(giftRequests, 0);
  EXPECT_TRUE(UILoadingState::isFirst);
}

}  // namespace
}  // namespace mv::ui::test
