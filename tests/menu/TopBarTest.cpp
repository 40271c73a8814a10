// The currency top bar and the change labels over it: what each kind of change shows first and
// what the counters read when its label lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "framework/ui/ITopBar.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/messages/VantorHandler.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/TestHost.h"
#include "ui/UIEffectManager.h"
#include "ui/UIStretch.h"
#include "ui/WinTopBar.h"

namespace mv::ui::test {
namespace {

class TopBar : public MenuScreensTest {
 protected:
  TopBar() {
    Model().SetCash(500);
    Model().SetGold(20);
    Model().SetEnergy(10);
    WinTopBar::Instance()->Show();
  }
  bool Floating(const char* name) { return Labels().FindChild(name)->ActiveSelf(); }
  // A phone whose host has rewarded videos, none ready yet, with the bar shown again once the
  // start panel (which has no bar) is in place.
  std::shared_ptr<vq::SDK::TestHost> OnAPhoneWithVideos() {
    auto host = std::make_shared<vq::SDK::TestHost>();
    host->Answer("getAndroidVersion", 25);
    host->Answer("isVideoAdsReady", false);
    qJ::PlatformSession::Install(world, host);
    Frames(2);
    return host;
  }
  std::string FloatText(const char* name) {
    return Labels().FindChild(std::string(name) + "/lb_num")->GetComponent<eng::UILabel>()->Text();
  }
};

TEST_F(TopBar, ShowsTheSavedCountersWithThePlusSignOnlyBelowFullEnergy) {
  const int full = Model().EnergyManager().MaxNum();
  EXPECT_EQ(BarText(WinTopBar::strNumCash), "500");
  EXPECT_EQ(BarText(WinTopBar::strNumGold), "20");
  EXPECT_EQ(BarText(WinTopBar::strNumEnergy), std::string("10/").append(std::to_string(full)));
  EXPECT_TRUE(Bar().FindChild(WinTopBar::strIconEnergyPlus)->ActiveSelf());
  Model().SetEnergy(full + 3);  // above full is shown as it stands
  WinTopBar::Instance()->Refresh();
  EXPECT_EQ(BarText(WinTopBar::strNumEnergy),
            std::to_string(full + 3).append("/").append(std::to_string(full)));
  EXPECT_FALSE(Bar().FindChild(WinTopBar::strIconEnergyPlus)->ActiveSelf());
  Model().SetEnergy(0);
  WinTopBar::Instance()->Refresh();
  EXPECT_EQ(BarText(WinTopBar::strNumEnergy), std::string("0/").append(std::to_string(full)));
}

// A gain floats "+n" and reaches the counter when the label lands; a spend is counted at once
// and its label sinks.
TEST_F(TopBar, EachChangeFloatsItsLabelFirstAndTheCounterFollows) {
  struct Case {
    const char* what;
    int num;
    const char* label;
    const char* counter;
    std::string whileFloating;
    std::string afterLanding;
  };
  const Case cases[] = {
      {"cash gain", 100, "buck", WinTopBar::strNumCash, "500", "600"},
      {"cash spend", -30, "buck", WinTopBar::strNumCash, "570", "570"},
      {"gold gain", 5, "gold", WinTopBar::strNumGold, "20", "25"},
      {"gold spend", -3, "gold", WinTopBar::strNumGold, "22", "22"},
      {"energy gain", 4, "energy", WinTopBar::strNumEnergy, "10/", "14/"},
      {"energy spend", -2, "energy", WinTopBar::strNumEnergy, "12/", "12/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string label =
        (c.num > 0 ? std::string("+") : std::string()).append(std::to_string(c.num));
    if (c.counter == WinTopBar::strNumCash)
      ASSERT_TRUE(Controller().ChangeCash(c.num));
    else if (c.counter == WinTopBar::strNumGold)
      ASSERT_TRUE(Controller().ChangeGold(c.num));
    else
      ASSERT_TRUE(Controller().ChangeEnergy(c.num));
    Frames();
    EXPECT_TRUE(Floating(c.label));
    EXPECT_EQ(FloatText(c.label), label);
    EXPECT_EQ(BarText(c.counter).rfind(c.whileFloating, 0), 0u) << BarText(c.counter);
    Frames(7);  // 0.875 s: the 0.8 s float has ended
    EXPECT_FALSE(Floating(c.label));
    EXPECT_EQ(BarText(c.counter).rfind(c.afterLanding, 0), 0u) << BarText(c.counter);
  }
}

TEST_F(TopBar, AGainRisesOverItsCounterAndASpendSinks) {
  eng::UIAnchor& anchor = *UIEffectManager::Instance()->anchorGold;
  Controller().ChangeGold(5);
  Frames(1);
  const float early = anchor.relativeOffset.y;
  Frames(3);
  EXPECT_GT(anchor.relativeOffset.y, early);
  Frames(4);
  Controller().ChangeGold(-5);
  Frames(1);
  const float start = anchor.relativeOffset.y;
  Frames(3);
  EXPECT_LT(anchor.relativeOffset.y, start);
}

// A claim dialog clears the flag: the next showing keeps the old counters for the label to
// update; the showing after refreshes again.
TEST_F(TopBar, AShowingAfterAClaimKeepsTheOldCountersOnce) {
  WinTopBar& bar = *WinTopBar::Instance();
  bar.Close();
  Model().SetCash(900);
  WinTopBar::isNextTimeRefresh = false;
  bar.Show();
  EXPECT_EQ(BarText(WinTopBar::strNumCash), "500");
  EXPECT_TRUE(WinTopBar::isNextTimeRefresh);
  bar.Close();
  bar.Show();
  EXPECT_EQ(BarText(WinTopBar::strNumCash), "900");
}

TEST_F(TopBar, LosingFocusHidesTheLabelsAndRefreshesTheCounters) {
  Controller().ChangeCash(100);
  Frames();
  ASSERT_TRUE(Floating("buck"));
  world.NotifyApplicationFocus(false);
  Frames();
  EXPECT_FALSE(Floating("buck"));
  EXPECT_EQ(BarText(WinTopBar::strNumCash), "600");
}

// The scene switch locks the bar through the world's top bar: its buttons are dead meanwhile.
TEST_F(TopBar, WhileLockedItsButtonsAreDead) {
  WinTopBar& bar = *WinTopBar::Instance();
  const std::string before = manager->CurrentStateKey();
  world.GetService<qJ::ITopBar>()->SetCanPress(false);
  bar.BtnCash();
  bar.PressEnergy();
  Frames(4);
  EXPECT_EQ(manager->CurrentStateKey(), before);
  world.GetService<qJ::ITopBar>()->SetCanPress(true);
  bar.BtnCash();
  Frames(4);
  EXPECT_EQ(manager->CurrentStateKey(), "currencyspanel");
  bar.PressEnergy();  // below full energy
  Frames(4);
  EXPECT_EQ(manager->CurrentStateKey(), "energypanel");
}

// On a phone with rewarded videos the shown bar follows the host's video-ready message; a closed
// bar no longer does, and showing it twice keeps one subscription.
TEST_F(TopBar, WhileShownTheVideoButtonFollowsTheHostsVideoReadyMessage) {
  std::shared_ptr<vq::SDK::TestHost> host = OnAPhoneWithVideos();
  WinTopBar& bar = *WinTopBar::Instance();
  eng::UIWidget& plate = *bar.gpVideoAd->GetComponent<eng::UIWidget>();
  bar.Show();
  bar.Show();
  EXPECT_TRUE(bar.gpVideoAd->ActiveSelf());
  EXPECT_EQ(plate.color, (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(qJ::VantorHandler::Instance().onVideoAdReady.Count(), 1u);

  host->Answer("isVideoAdsReady", true);
  host->Deliver(qJ::VantorHandler::kObjectName, "VideoReady", "");
  Frames();
  EXPECT_EQ(plate.color, eng::Color::White());

  bar.Close();
  host->Answer("isVideoAdsReady", false);
  host->Deliver(qJ::VantorHandler::kObjectName, "VideoReady", "");
  Frames();
  EXPECT_EQ(plate.color, eng::Color::White());
  EXPECT_FALSE(qJ::VantorHandler::Instance().onVideoAdReady.IsSet());
}

// The video icons pulse by their stretch: it follows every frame and swings up to 1.2 times.
TEST_F(TopBar, TheVideoIconsPulseByTheirStretch) {
  OnAPhoneWithVideos();
  WinTopBar::Instance()->Show();
  eng::SceneObject& icon = *WinTopBar::Instance()->gpVideoAd->FindChild("icon_buck");
  UIStretch& stretch = *icon.GetComponent<UIStretch>();
  EXPECT_FALSE(stretch.runOnlyOnce);
  int smallest = 1000, largest = 0;
  for (int frame = 0; frame < 24; ++frame) {  // 3 s: a whole swing whatever the phase
    Frames();
    const int width = icon.GetComponent<eng::UIWidget>()->Width();
    smallest = std::min(smallest, width);
    largest = std::max(largest, width);
  }
  EXPECT_EQ(smallest, 34);
  EXPECT_EQ(largest, 41);  // 1.2 times 34
}

}  // namespace
}  // namespace mv::ui::test
