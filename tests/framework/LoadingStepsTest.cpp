/*
 * Checks how a loading helper runs a list of weighted steps and turns them into one progress value
 * from 0 to 1. A test adds steps to the helper, then Run starts ProcessC on a host component, and
 * done is set once the whole list has gone through. The first step already begins inside Run,
 * before any frame is stepped, so some checks follow it directly.
 */
#include <stdexcept>

#include "engine/core/Template.h"
#include "framework/scene/BaseLoadingHelper.h"
#include "framework/scene/ResourcesLoadProcess.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

class StepsHelper : public mv::BaseLoadingHelper<StepsHelper> {};
class StepsHost : public eng::Component {};

// A step whose progress the test sets; it runs until the test lets it end.
class HeldStep : public mv::IProcess {
 public:
  HeldStep(int weight) : weight_(weight) {}
  float progress = 0.0f;
  bool release = false;
  eng::Routine Excec() override {
    while (!release) co_yield nullptr;
  }
  float GetProgress() const override { return progress; }
  int GetWeight() const override { return weight_; }

 private:
  int weight_;
};

// Reports no progress of its own, so what the bar gains from it comes from the helper counting its
// weight once it has ended.
class FixedWeight : public mv::IProcess {
 public:
  explicit FixedWeight(int weight) : weight_(weight) {}
  eng::Routine Excec() override { co_yield nullptr; }
  float GetProgress() const override { return 0.0f; }
  int GetWeight() const override { return weight_; }

 private:
  int weight_;
};

class LoadingSteps : public FrameworkTest {
 protected:
  StepsHelper& helper = StepsHelper::Instance();
  StepsHost& host = world.CreateObject("host").AddComponent<StepsHost>();
  bool done = false;

  void Run() {
    // The helper and the flag are passed as parameters, which the routine's frame keeps. Captures
    // would live in this temporary lambda, which is destroyed when the statement ends, while the
    // routine goes on for several frames.
    host.StartRoutine([](StepsHelper& h, bool& finished) -> eng::Routine {
      co_yield h.ProcessC();
      finished = true;
    }(helper, done));
  }
};

TEST_F(LoadingSteps, ProgressCountsFinishedWeightPlusTheCurrentStepsShare) {
  auto held = std::make_shared<HeldStep>(20);
  helper.AddProcess([] {});
  helper.AddProcess(held);
  helper.AddProcess(std::make_shared<FixedWeight>(10));
  helper.AddProcess([] {});
  Run();
  EXPECT_FLOAT_EQ(helper.Progress(), 1.0f / 32.0f);  // the callback step shows its weight for its frame
  Step();
  held->progress = 0.5f;
  Step();
  // The weights are 1 + 20 + 10 + 1 = 32, a plain callback counting 1. The finished callback gives
  // 1 and the held step 0.5 * 20 = 10, which makes 11.
  EXPECT_FLOAT_EQ(helper.Progress(), 11.0f / 32.0f);
  EXPECT_FALSE(helper.IsLoadingFinished());
  held->release = true;
  EXPECT_TRUE(StepUntil([&] { return done; }));
  EXPECT_FLOAT_EQ(helper.Progress(), 1.0f);
  EXPECT_EQ(helper.total, 32);
}

TEST_F(LoadingSteps, EmptyAndWeightlessListsCompleteAtOnce) {
  Run();
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(helper.Progress(), 0.0f);

  done = false;
  helper.AddProcess(std::make_shared<FixedWeight>(0));
  helper.AddProcess(std::make_shared<FixedWeight>(0));
  Run();
  // Already set when Run returns, although FixedWeight yields a frame in Excec: a list with a
  // total weight of 0 is not waited for. It ends at 1, while the empty list above stays at 0.
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(helper.Progress(), 1.0f);
}

TEST_F(LoadingSteps, AStepThatThrowsIsLoggedCountedAndTheRestRun) {
  bool lastRan = false;
  helper.AddProcess([] { throw std::runtime_error("table broken"); });
  helper.AddProcess([&] { lastRan = true; });
  Run();
  EXPECT_TRUE(StepUntil([&] { return done; }, 10));
  EXPECT_TRUE(LoggedError("table broken"));
  EXPECT_TRUE(lastRan);
  // The failed step's weight is counted like the other's; without it the bar would stop at 1 of 2.
  EXPECT_FLOAT_EQ(helper.Progress(), 1.0f);
}

TEST_F(LoadingSteps, IncreaseProgressNeverPassesOne) {
  helper.AddProcess(std::make_shared<FixedWeight>(4));
  Run();
  // More than the whole list weighs: uncapped, 10 of 4 would read 2.5.
  helper.IncreaseProgress(10);
  EXPECT_FLOAT_EQ(helper.Progress(), 1.0f);
}

TEST_F(LoadingSteps, TemplateLoadShowsSeventyPercentOfTheRequestThenItsWeight) {
  auto load = std::make_shared<mv::scene::ResourcesLoadProcess>(10, "Prefabs/Shell", eng::Vector3{1, 2, 3});
  helper.AddProcess(load);
  Run();
  std::vector<float> seen{load->GetProgress()};
  // The limit of 10 readings makes a load that never ends fail at the assertion below instead of
  // hanging the test.
  while (!done && seen.size() < 10) {
    Step();
    seen.push_back(load->GetProgress());
  }
  ASSERT_TRUE(done);
  EXPECT_FLOAT_EQ(seen.front(), 0.0f);           // requested, nothing loaded yet
  EXPECT_FLOAT_EQ(seen[1], 0.7f * 0.5f);         // the request half way
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);            // loaded and handled
  // The first reading is taken before any step, so 4 readings allow the load at most 3 frames.
  EXPECT_LE(seen.size(), 4u);
  eng::SceneObject* copy = world.Find("Shell");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Position(), (eng::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace qJ::test
