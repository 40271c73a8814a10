// The result screen by kind of level, on the game's own pages: the daily event pays its prize
// once through the controller and shows it instead of the targets, a training shows its score
// and what it earned, an ordinary win flies its title in with the particles, pops its stars and
// shows the host's feature view, and a rate dialog that never opens is asked for only so often.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/model/GXDailyEvent.h"
#include "data/model/GXModel.h"
#include "data/tables/Level.h"
#include "data/tables/LevelBean.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "level/LevelMissionManager.h"
#include "level/PlayScreenFactories.h"
#include "level/PlayingUIManager.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/QuietLevel.h"
#include "tests/support/QuietScreenState.h"
#include "tests/support/TestHost.h"
#include "ui/AbsDialogState.h"
#include "ui/UIEffectManager.h"
#include "ui/UIWinLoseState.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

// The level being played, as the test chooses it.
struct ChosenLevel : qJ::QuietLevel {
  Database::PMConfig::LevelBean row;
  int type = 0;
  int dailyCleared = 0;
  const Database::PMConfig::LevelBean* LevelBean() const override { return &row; }
  int LevelType() const override { return type; }
  void ClearDailyEventLevel() override { ++dailyCleared; }
};

// A rate dialog that can never open, counting how often it was asked for.
struct DeadRateDialog : QuietScreenState<AbsDialogState> {
  using QuietScreenState::QuietScreenState;
  mutable int asked = 0;
  bool IsAvailable() const override { return ++asked, false; }
};

class ResultKinds : public ScreenTest {
 protected:
  ResultKinds() {
    level->row.LevelID = 7;
    level->row.Order = 8;
    level->row.NumReward = 100;
    level->row.EnergyCost = 6;
    level->row.Star1Kill = 1;
    level->row.Star2Secs = 90;
    level->row.Star3Headshots = 0;
    world.SetService<qJ::ILevelLoader>(level);
    qJ::PlatformSession::Install(world, host);
  }
  void Build() {
    auto particles = world.GetResources().Load<eng::TemplateAsset>("Prefabs/ParticleCamera");
    ASSERT_TRUE(particles);
    particleCamera = &world.Instantiate(particles->Root());
    auto page = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    ASSERT_TRUE(page);
    world.Instantiate(page->Root());
    mission = &world.CreateObject("mission").AddComponent<qJ::LevelMissionManager>();
    Frames();
    manager = &PlayingUIManager::Instance();
  }
  // Opens the result and lets the reveal run its course: frames of 1/8 s of real time.
  void ShowResult(bool won, int frames = 80) {
    ASSERT_TRUE(manager->Next(PlayingUIManager::UI_WIN_LOSE, {won}));
    Step(frames, 0.125f, 0.125f);
  }
  // A dialog over the result and back: the result's entry runs again.
  void ReenterFromADialog() {
    ASSERT_TRUE(manager->Next(PlayingUIManager::UI_ENERGY));
    Frames(4);
    manager->Last(PlayingUIManager::UI_WIN_LOSE);
    Frames(4);
    ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_WIN_LOSE);
  }
  eng::SceneObject& Part(const std::string& path) {
    return *manager->Owner().FindChild(std::string(PlayingUIManager::UI_WIN_LOSE) + "/" + path);
  }
  bool Shown(const std::string& path) { return Part(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) {
    return Part(path).GetComponent<eng::UILabel>()->Text();
  }
  Database::GXModel& Model() { return *Database::GXController::Instance().model; }

  std::shared_ptr<ChosenLevel> level = std::make_shared<ChosenLevel>();
  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  qJ::LevelMissionManager* mission = nullptr;
  PlayingUIManager* manager = nullptr;
  eng::SceneObject* particleCamera = nullptr;  // the scene's win particles, beside the screens
};

// A daily-event win pays its prize once, through the controller so its label floats, and shows
// it instead of the targets and the reward line; its restart costs nothing.
TEST_F(ResultKinds, ADailyEventWinPaysItsPrizeOnceAndShowsIt) {
  level->row.LevelID = Database::PMConfig::Level::DailyEventLevelID;
  Build();
  Model().DailyEvent().SetCurrentRewardType(0);
  const int prize = Model().DailyEvent().CurrentRewardNum();
  ASSERT_GT(prize, 0);
  const int gold = Model().Gold();
  ShowResult(true);
  EXPECT_EQ(Model().Gold(), gold + prize);
  EXPECT_TRUE(Model().DailyEvent().IsTodayCompleted());
  EXPECT_EQ(level->dailyCleared, 1);
  EXPECT_TRUE(Shown("gp_dailyevent_rewards/spinreward_reward_gold"));
  EXPECT_FALSE(Shown("gp_dailyevent_rewards/spinreward_reward_bucks"));
  EXPECT_EQ(Text("gp_dailyevent_rewards/lb_reward_num"), "x" + std::to_string(prize));
  for (const char* hidden : {"winlose_target1", "winlose_num_reward", "winlose_bucks_icon"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Shown("winlose_star/winlose_star3/winlose_star_big"));
  EXPECT_TRUE(Shown("winlose_continue"));
  ReenterFromADialog();
  EXPECT_EQ(Model().Gold(), gold + prize);
  EXPECT_EQ(level->dailyCleared, 1);
}

// A lost daily event pays nothing and offers Restart for nothing, but no easy mode: the
// generated level has no easy-mode price.
TEST_F(ResultKinds, ALostDailyEventPaysNothingAndOffersNoEasyMode) {
  level->row.LevelID = Database::PMConfig::Level::DailyEventLevelID;
  Build();
  const int gold = Model().Gold(), cash = Model().Cash();
  ShowResult(false);
  EXPECT_EQ(Model().Gold(), gold);
  EXPECT_EQ(Model().Cash(), cash);
  EXPECT_EQ(level->dailyCleared, 0);
  EXPECT_TRUE(Shown("winlose_restart"));
  EXPECT_EQ(Text("winlose_restart/winlose_cost_num"), "-0");
  EXPECT_FALSE(Shown("winlose_easymode"));
  EXPECT_FALSE(Shown("gp_dailyevent_rewards"));
}

// A training shows its score, best score and what it earned, without stars or cash; what it
// earned is written once.
TEST_F(ResultKinds, ATrainingShowsItsScoreAndEarningsAndWritesThemOnce) {
  level->type = qJ::ILevelLoader::kTrainHP;
  level->row.MissionType = "Bot_FreeTraining";
  Build();
  mission->headHitNum = 3;
  mission->bodyHitNum = 2;
  mission->totalShotNum = 10;
  const int energy = Model().Energy(), hp = Model().HP();
  ShowResult(true);
  const UIWinLoseState& screen = *manager->GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
  EXPECT_EQ(Text("winlose_lose_reseaon"), "SCORE: " + std::to_string(screen.training.score));
  EXPECT_EQ(Text("winlose_num_energy"), "+" + std::to_string(screen.training.energyGain));
  EXPECT_EQ(Text("winlose_target3/winlose_target_count"), "[54ee99]50.00%[-]");
  EXPECT_EQ(Model().Energy(), energy + screen.training.energyGain);
  EXPECT_EQ(Model().HP(), hp + screen.training.hpGain);
  EXPECT_EQ(Text("winlose_lb_max_hp"), std::to_string(Model().HP()));
  for (const char* shown : {"winlose_train_title", "winlose_best_score", "winlose_num_energy",
                            "winlose_lb_max_hp", "winlose_target3", "winlose_continue"})
    EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"winlose_win_title", "winlose_star/winlose_star1/winlose_star_big",
                             "winlose_bucks_icon", "winlose_restart", "winlose_easymode"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  ReenterFromADialog();
  EXPECT_EQ(Model().Energy(), energy + screen.training.energyGain);
}

// A training that ends without a win is left by Continue only, also after a dialog.
TEST_F(ResultKinds, ATrainingOffersNoRestart) {
  level->type = qJ::ILevelLoader::kTrainHP;
  level->row.MissionType = "Bot_FreeTraining";
  Build();
  ShowResult(false);
  EXPECT_TRUE(Shown("winlose_continue"));
  EXPECT_FALSE(Shown("winlose_restart"));
  ReenterFromADialog();
  EXPECT_FALSE(Shown("winlose_restart"));
  EXPECT_FALSE(Shown("winlose_easymode"));
}

// The win title flies in from off the left edge and lands on its resting place; then the two
// win particles start 0.2 game seconds apart, the earned stars pop, and the feature view shows.
TEST_F(ResultKinds, AWinFliesItsTitleInThenPlaysTheParticlesAndPopsTheStars) {
  Build();
  Model().SetStarOfLevel(7, 1);  // a repeat win: an ad and the feature view, no rating
  eng::UIAnchor& title = *Part("winlose_win_title").GetComponent<eng::UIAnchor>();
  EXPECT_FALSE(particleCamera->ActiveSelf());  // off until a win lands its title
  ASSERT_TRUE(manager->Next(PlayingUIManager::UI_WIN_LOSE, {true}));
  float leftmost = 1.0f;
  int p0At = -1, p1At = -1;
  for (int frame = 0; frame < 80; ++frame) {
    Step(1, 0.125f, 0.125f);
    if (Shown("winlose_win_title")) leftmost = std::min(leftmost, title.relativeOffset.x);
    if (p0At < 0 && particleCamera->FindChild("p0")->ActiveInHierarchy()) p0At = frame;
    if (p1At < 0 && particleCamera->FindChild("p1")->ActiveInHierarchy()) p1At = frame;
  }
  EXPECT_LT(leftmost, 0.0f);
  EXPECT_FLOAT_EQ(title.relativeOffset.x, UIWinLoseState::titleWinAnchorPos.x);
  EXPECT_FLOAT_EQ(title.relativeOffset.y, UIWinLoseState::titleWinAnchorPos.y);
  ASSERT_GE(p0At, 0);
  EXPECT_GT(p1At, p0At);  // 0.2 game seconds later: within two frames of 1/8 s
  EXPECT_LE(p1At - p0At, 2);
  EXPECT_NE(Part("winlose_star/winlose_star1/winlose_star_big").GetComponent<eng::TweenScale>(),
            nullptr);
  EXPECT_EQ(Part("winlose_star/winlose_star1/winlose_star_big").LocalScale(), eng::Vector3::One());
  EXPECT_EQ(host->CountOf("showFeatureviewRect"), 1u);
  EXPECT_TRUE(Shown("winlose_continue"));
  UIWinLoseState& screen = *manager->GetState<UIWinLoseState>(PlayingUIManager::UI_WIN_LOSE);
  screen.BtnContinue();
  EXPECT_FALSE(particleCamera->FindChild("p0")->ActiveInHierarchy());
}

// Every entry of the result quiets the level: here, the in-level tip goes (the manager hid it once
// at the start).
TEST_F(ResultKinds, EveryEntryHidesTheInLevelTip) {
  Build();
  ASSERT_EQ(tutorials->playingHidden, 1);
  ShowResult(false);
  EXPECT_EQ(tutorials->playingHidden, 2);
  ReenterFromADialog();
  EXPECT_EQ(tutorials->playingHidden, 3);
}

// The first win of the first level asks for the rate dialog; one that never opens is asked for
// a bounded number of times, then never again.
TEST_F(ResultKinds, ARateDialogThatNeverOpensIsAskedForOnlySoOften) {
  level->row.Order = 1;
  std::shared_ptr<DeadRateDialog> rate;
  qJ::PlayScreenFactories::Of(world).Set(PlayingUIManager::UI_RATE,
                                         [&rate](const std::string& key, bool hasTopBar) {
                                           rate = std::make_shared<DeadRateDialog>(key, hasTopBar);
                                           return rate;
                                         });
  Build();
  ASSERT_TRUE(rate);
  ShowResult(true, 160);  // the reveal and 10 s more
  const int asked = rate->asked;
  EXPECT_GT(asked, 0);
  Step(160, 0.125f, 0.125f);
  EXPECT_EQ(rate->asked, asked);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_WIN_LOSE);
}

}  // namespace
}  // namespace mv::ui::test
