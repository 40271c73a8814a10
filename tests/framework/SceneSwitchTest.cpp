#include <algorithm>
#include <memory>
#include <stdexcept>

#include "framework/cache/MvObjectPool.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

using Cfg = mv::CfgSceneSwicher;
constexpr float kDelta = 1.0f / 64.0f;  // exact in binary: game time adds up without rounding

class SceneSwitch : public FrameworkTest {
 protected:
  SceneSwitch() {
    RecordSwitches();
  }
  mv::SceneSwitcher& switcher = mv::SceneSwitcher::Instance();

  bool SwitchDone(int maxFrames = 600) {
    return StepUntil([&] { return !switcher.IsSwitching(); }, maxFrames, kDelta);
  }
};

TEST_F(SceneSwitch, LaunchEntersTheMenusOneFrameAfterTheStartScene) {
  world.LoadScene("Start");
  Step(1, kDelta);
  EXPECT_FALSE(switcher.IsSwitching());
  Step(1, kDelta);
  EXPECT_TRUE(switcher.IsSwitching());
  EXPECT_EQ(switcher.targetSceneName, "Main");
  Step(1, kDelta);
  ASSERT_FALSE(ui->progress.empty());
  EXPECT_FLOAT_EQ(ui->progress.front(), 0.0f);  // the first frame shows the page at 0
  ASSERT_TRUE(SwitchDone());
  EXPECT_EQ(world.SceneName(), "Main");
  ASSERT_EQ(hooks->menuEntries.size(), 1u);
  EXPECT_EQ(hooks->menuEntries[0].screen, "loadingstartpanel");
  EXPECT_TRUE(hooks->menuEntries[0].popDailyBonus);
}

// The bar's shares: 24/155 Transit, 2/155 unloading, 91/155 the target, 38/155 the steps.
TEST_F(SceneSwitch, ProgressRunsThroughTheSharesAndTheFinishComesHalfASecondLater) {
  switcher.EnterScene("Loading");
  EXPECT_EQ(ui->events, (std::vector<std::string>{"lock", "clear", "show"}));
  ASSERT_TRUE(SwitchDone());
  EXPECT_EQ(world.SceneName(), "Loading");

  // Scene loads report 0.45 and 0.9 before they finish; unloading reports 0.5.
  const float base = Cfg::f1 + Cfg::f2;
  const std::vector<float> stages{0.0f,    0.45f * Cfg::f1,        0.9f * Cfg::f1,        Cfg::f1,
                                  Cfg::f1 + 0.5f * Cfg::f2, base, base + 0.45f * Cfg::f3, base + 0.9f * Cfg::f3};
  const auto& seen = ui->progress;
  ASSERT_GT(seen.size(), stages.size());
  for (std::size_t i = 0; i < stages.size(); ++i) EXPECT_FLOAT_EQ(seen[i], stages[i]) << "frame " << i;

  // The loading steps fill the last share from 117/155 to exactly 1, then 1.1 until the end.
  const auto tail = std::find(seen.begin(), seen.end(), 1.1f);
  ASSERT_NE(tail, seen.end());
  EXPECT_TRUE(std::is_sorted(seen.begin(), tail));
  EXPECT_GE(*(seen.begin() + stages.size()), 1.0f - Cfg::f4);
  EXPECT_FLOAT_EQ(*(tail - 1), 1.0f);
  EXPECT_FLOAT_EQ(1.0f - Cfg::f4, 117.0f / 155.0f);
  // 1.1 is set in the frame before the page sees it; five waits of 0.1 s follow, each ending in
  // the first frame past its time.
  const double tailStart = ui->times[static_cast<std::size_t>(tail - seen.begin()) - 1];
  EXPECT_GE(hooks->finishedAt - tailStart, 0.5);
  EXPECT_LT(hooks->finishedAt - tailStart, 0.5 + mv::SceneSwitcher::kTailWaits * kDelta);

  EXPECT_EQ(hooks->calls, (std::vector<std::string>{"player ready", "finish play"}));
  EXPECT_TRUE(mv::PlayLoadingHelper::Instance().IsLoadingFinished());
  EXPECT_EQ(ui->events.back(), "unlock");
  EXPECT_EQ(std::count(ui->events.begin(), ui->events.end(), "close"), 1);
}

TEST_F(SceneSwitch, PlayAndBackToTheMenusWithTheSceneParameter) {
  mv::SceneManager::Instance().SetSceneParam("Loading", std::make_shared<mv::MySceneParm>(3, false));
  switcher.EnterScene("Loading");
  ASSERT_TRUE(SwitchDone());
  EXPECT_TRUE(mv::SceneManager::Instance().IsPlayingScene());
  // The warm-ups filled the pools of this scene: 3 shells, 3 bullet holes, 4 blood hits.
  ASSERT_NE(MvObjectPool::Existing(), nullptr);
  EXPECT_EQ(MvObjectPool::Existing()->GetPool("Texiao/FX_Bloodshot_04").FreeSize(), 4);

  auto back = std::make_shared<mv::MySceneParm>("back");
  back->levelId = 3;
  back->isFirstWin = true;
  mv::SceneManager::Instance().SetSceneParam("Main", back);
  switcher.EnterScene("Main");
  ASSERT_TRUE(SwitchDone());
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_FALSE(mv::SceneManager::Instance().IsPlayingScene());
  EXPECT_EQ(MvObjectPool::Existing(), nullptr);  // the pools went with the play scene
  ASSERT_EQ(hooks->menuEntries.size(), 1u);
  EXPECT_EQ(hooks->menuEntries[0].screen, "levelmodepanel");
  EXPECT_EQ(hooks->menuEntries[0].levelId, 3);
  EXPECT_TRUE(hooks->menuEntries[0].isFirstWin);
  EXPECT_EQ(back->battleMode, "");  // used once
}

// A world of the framework alone (no play flow to add its steps) still gets through both scenes
// on the framework's own steps, and names the menu screen that nothing can open.
TEST_F(SceneSwitch, WithoutTheGamesLoadingHooksBothScenesLoadOnTheirOwnSteps) {
  world.SetService<mv::ILoadingHooks>(nullptr);
  switcher.EnterScene("Loading");
  ASSERT_TRUE(SwitchDone());
  EXPECT_TRUE(mv::PlayLoadingHelper::Instance().IsLoadingFinished());
  ASSERT_NE(MvObjectPool::Existing(), nullptr);  // the warm-ups ran as on a good phone
  EXPECT_EQ(MvObjectPool::Existing()->GetPool("Texiao/FX_Bloodshot_04").FreeSize(), 4);
  EXPECT_FALSE(LoggedError("loading hooks"));  // play needs nothing of them

  switcher.EnterScene("Main");
  ASSERT_TRUE(SwitchDone());
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_TRUE(LoggedError("no loading hooks are installed: menu screen '"));
  EXPECT_TRUE(hooks->calls.empty());
}

TEST_F(SceneSwitch, ASecondRequestIsRefusedUntilTheFinishingActionHasRun) {
  int refusedInside = 0;
  hooks->onFinish = [&] {
    EXPECT_FALSE(switcher.isLoading);
    switcher.EnterScene("Loading");
    refusedInside += switcher.targetSceneName == "Main";
  };
  switcher.EnterScene("Main");
  Step(3, kDelta);
  switcher.EnterScene("Main");     // a double exit
  switcher.EnterScene("Loading");  // a retry on top
  EXPECT_EQ(switcher.targetSceneName, "Main");
  ASSERT_TRUE(SwitchDone());
  Step(60, kDelta);
  EXPECT_EQ(hooks->menuEntries.size(), 1u);
  EXPECT_EQ(refusedInside, 1);
  EXPECT_EQ(world.SceneName(), "Main");
  EXPECT_EQ(std::count(ui->events.begin(), ui->events.end(), "lock"), 1);
  EXPECT_GE(warnings.size(), 3u);
}

TEST_F(SceneSwitch, AnUnknownSceneChangesNothing) {
  world.GetTime().SetTimeScale(0.5f);
  for (const char* name : {"Transit", "Start", ""}) {
    switcher.EnterScene(name);
    EXPECT_FALSE(switcher.IsSwitching()) << name;
  }
  EXPECT_TRUE(ui->events.empty());  // the top bar stays usable
  EXPECT_EQ(switcher.targetSceneName, "");
  EXPECT_FLOAT_EQ(world.GetTime().TimeScale(), 0.5f);
  EXPECT_TRUE(LoggedError("'Transit' refused"));
  Step(30, kDelta);
  EXPECT_EQ(world.SceneName(), "Idle");
}

TEST_F(SceneSwitch, ABrokenLoadingStepDoesNotHoldTheLoadingPage) {
  hooks->extraPlaySteps = [](mv::LoadingHelperBase& helper) {
    helper.AddProcess([] { throw std::runtime_error("level file unreadable"); });
    helper.AddProcess([]() -> eng::Routine {
      co_yield nullptr;
      throw std::logic_error("routine step broke");
    }());
  };
  switcher.EnterScene("Loading");
  ASSERT_TRUE(SwitchDone());
  EXPECT_TRUE(LoggedError("level file unreadable"));
  EXPECT_TRUE(LoggedError("routine step broke"));
  EXPECT_EQ(hooks->calls.back(), "finish play");
  EXPECT_FLOAT_EQ(mv::PlayLoadingHelper::Instance().Progress(), 1.0f);
}

// The switch's own work (the page clean-up, the top bar) can fail too; the switch then ends
// with an error, and the next one goes through.
class FailingSwitchUi : public RecordingSwitchUi {
 public:
  int failures = 0;      // how many of the next clean-ups throw
  bool foreign = false;  // throw something that is no standard exception
  void ClearPagesOnLoading() override {
    if (failures > 0) {
      --failures;
      if (foreign) throw 7;
      throw std::runtime_error("page list broken");
    }
    RecordingSwitchUi::ClearPagesOnLoading();
  }
};

TEST_F(SceneSwitch, ASwitchThatBreaksOffLeavesTheNextSwitchFree) {
  auto failing = std::make_shared<FailingSwitchUi>();
  world.SetService<mv::ISwitchUi>(failing);
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "no standard exception" : "a standard exception");
    failing->failures = 1;
    failing->foreign = foreign;
    errors.clear();
    switcher.EnterScene("Loading");
    Step(2, kDelta);
    EXPECT_FALSE(switcher.IsSwitching());
    EXPECT_TRUE(LoggedError("scene switch to 'Loading' broke off"));
    EXPECT_EQ(failing->events.back(), "unlock");
  }
  switcher.EnterScene("Main");
  EXPECT_TRUE(switcher.IsSwitching());
  ASSERT_TRUE(SwitchDone());
  EXPECT_EQ(world.SceneName(), "Main");
}

TEST_F(SceneSwitch, AFailingPlayFinishStillMarksTheLoadingFinished) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "no standard exception" : "a standard exception");
    hooks->onFinish = [foreign] {
      if (foreign) throw 7;
      throw std::runtime_error("hud missing");
    };
    errors.clear();
    switcher.EnterScene("Loading");
    ASSERT_TRUE(SwitchDone());
    EXPECT_TRUE(mv::PlayLoadingHelper::Instance().IsLoadingFinished())
        << "the motor and fire button may start";
    EXPECT_TRUE(LoggedError("play loading: the play finish failed"));
  }
}

}  // namespace
}  // namespace qJ::test
