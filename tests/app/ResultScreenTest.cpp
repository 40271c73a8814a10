// The result screen on the road of a level, by taps where a player taps: a won level stores its
// stars and pays, and Continue returns to the level choice with the first win; a lost level's
// Restart and easy-mode replay charge once however fast the taps come; Continue stays alive
// while the kill camera's shot holds the exit back.
#include <gtest/gtest.h>

#include <memory>

#include "data/model/GXModel.h"
#include "flow/GameLoop.h"
#include "framework/debug/GlobalReference.h"
#include "level/PlayingUIManager.h"
#include "player/effects/BulletWithCam.h"
#include "player/effects/GunFireEffectManager.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/ResultPlayScreens.h"
#include "ui/UIWinLoseState.h"

namespace qJ::test {
namespace {

using mv::ui::UIWinLoseState;

constexpr int kFirstLevel = 0;  // order 1
constexpr int kFifthLevel = 4;  // order 5: a retry costs energy

class ResultRoad : public PlayRoad {
 protected:
  ResultRoad() {
    mv::ui::ResultPlayScreens::Install(world);  // the real result flags, not the recorder's
  }
  eng::SceneObject& Result() {
    return *PlayingUIManager::Instance().Owner().FindChild(PlayingUIManager::UI_WIN_LOSE);
  }
  // Until the result screen is current and its reveal has brought the buttons.
  bool ReachResult() {
    auto& manager = PlayingUIManager::Instance();
    const bool current =
        StepUntil([&] { return manager.CurrentStateKey() == PlayingUIManager::UI_WIN_LOSE; });
    const auto* screen = manager.GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
    return current && screen && StepUntil([&] { return screen->isRevealed; }, 900);
  }
  eng::SceneObject* Tap(const char* path) { return pointer.Tap(Result(), path); }

  eng::UITestPointer pointer{world, [this] { Step(1, 1.0f / 60.0f, 1.0f / 60.0f); }};
};

TEST_F(ResultRoad, AWinStoresItsStarsAndContinueReturnsToTheLevelChoice) {
  ASSERT_TRUE(ReachMenus());
  const int cash = Model().Cash();
  ASSERT_TRUE(EnterLevel(kFirstLevel));
  KillSoldiers();
  ASSERT_TRUE(ReachResult());
  EXPECT_TRUE(Result().ActiveSelf());
  EXPECT_TRUE(Result().FindChild("winlose_win_title")->ActiveSelf());
  EXPECT_FALSE(Result().FindChild("winlose_restart")->ActiveSelf());
  const auto* screen =
      PlayingUIManager::Instance().GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
  ASSERT_NE(screen, nullptr);
  EXPECT_GE(screen->result.stars, 1);
  EXPECT_EQ(Model().GetStarOfLevel(0), screen->result.stars);
  const int paid = cash + screen->result.reward;  // the screen goes with the play scene
  EXPECT_EQ(Model().Cash(), paid);
  EXPECT_TRUE(UIWinLoseState::isFirstWin);

  // The first level's first win asks for a rating after the reveal; the player closes it.
  EXPECT_TRUE(screen->isGoRate);
  ASSERT_TRUE(PassRateDialog(pointer));
  Step(2, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_TRUE(Result().FindChild(UIWinLoseState::kContinueButton)->ActiveInHierarchy());

  // A tap while the kill camera's shot flies is refused and leaves Continue working.
  const eng::SceneObject& eye = *GlobalReference::Instance()->camScene;
  const eng::Vector3 ahead = eye.Position() + eye.Forward() * 10.0f;
  ASSERT_NE(GunFireEffectManager::Instance().LastShotBulletMovement(ahead, 0.9f, nullptr), nullptr);
  ASSERT_NE(Tap(UIWinLoseState::kContinueButton), nullptr);
  Step(40, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(world.SceneName(), "Loading");
  EXPECT_FALSE(UIWinLoseState::lockRestart2Easymode2Continue);
  ASSERT_TRUE(StepUntil([] { return !BulletWithCam::IsShotFlying(); }));
  ASSERT_NE(Tap(UIWinLoseState::kContinueButton), nullptr);
  ASSERT_TRUE(ReachMenus());
  ASSERT_EQ(menu->opened.size(), 2u);
  EXPECT_EQ(menu->opened[1].screen, mv::MenuEntry::kChooseLevel);
  EXPECT_EQ(menu->opened[1].levelId, kFirstLevel);
  EXPECT_TRUE(menu->opened[1].isFirstWin);
  EXPECT_EQ(Model().Cash(), paid);  // written once
}

TEST_F(ResultRoad, ADoubleTapOnRestartChargesTheRetryOnce) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterLevel(kFifthLevel));
  KillPlayer();
  ASSERT_TRUE(ReachResult());
  EXPECT_TRUE(Result().FindChild("winlose_lose_title")->ActiveSelf());
  EXPECT_TRUE(Result().FindChild("winlose_restart")->ActiveSelf());
  EXPECT_TRUE(Result().FindChild("winlose_easymode")->ActiveSelf());
  EXPECT_EQ(Model().GetStarOfLevel(4), 0);  // played, not won
  const int energy = Model().Energy();
  const int price = GameLoop::RetryCost(
      Row(kFifthLevel), 0,
      Database::PMConfig::PMConfigReader::Instance().exGlobal.FailedReplayEnergyDiscount());
  ASSERT_GT(price, 0);
  ASSERT_NE(Tap(UIWinLoseState::kRestartButton), nullptr);
  Tap(UIWinLoseState::kRestartButton);
  Tap(UIWinLoseState::kEasyModeButton);
  EXPECT_EQ(Model().Energy(), energy - price);
  ASSERT_TRUE(Reach("Loading"));
}

TEST_F(ResultRoad, ADoubleTapOnTheEasyModeOfferChargesItsGoldOnce) {
  ASSERT_TRUE(ReachMenus());
  Model().SetGold(1000);
  ASSERT_TRUE(EnterLevel(kFifthLevel));
  KillPlayer();
  ASSERT_TRUE(ReachResult());
  const auto* screen =
      PlayingUIManager::Instance().GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
  ASSERT_NE(screen, nullptr);
  ASSERT_GT(screen->easyModeGold, 0);
  ASSERT_NE(Tap(UIWinLoseState::kEasyModeButton), nullptr);
  Tap(UIWinLoseState::kEasyModeButton);
  Tap(UIWinLoseState::kRestartButton);
  const int paid = screen->easyModeGold;
  EXPECT_EQ(Model().Gold(), 1000 - paid);
  ASSERT_TRUE(StepUntil([&] { return Switching(); }, kSwitchFrames));  // after the fade
  ASSERT_TRUE(Reach("Loading"));
  // The replay carries what it cost, so a level that cannot be built hands the gold back.
  const auto param =
      mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play);
  ASSERT_NE(param, nullptr);
  EXPECT_TRUE(param->isEasyMode);
  EXPECT_EQ(param->chargedGold, paid);
}

}  // namespace
}  // namespace qJ::test
