#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/routine/WaitForRealSeconds.h"
#include "framework/ui/AbsNormalUIState.h"
#include "framework/ui/AbsRoutineUIState.h"
#include "framework/ui/AbsUIManager.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

constexpr float kDelta = 0.125f;  // exact in binary

// What a screen's hook does.
enum class HookPlan { Frames, ThrowAtOnce, ThrowLater, ThrowWhenAsked, RealWait };

// A routine screen whose hooks take `frames` frames (or throw, or wait in real time) and write
// down each step with the frame it ran in: "B.PushIn@3", "B.PushIn end@5".
class Screen : public AbsRoutineUIState {
 public:
  Screen(std::string key, std::vector<std::string>& journal) : AbsRoutineUIState(std::move(key)), journal_(journal) {}

  int frames = 2;
  HookPlan plan = HookPlan::Frames;
  std::vector<bool> availableWhileRunning;  // the busy mark seen by each step of the hook

  void Prepare() override {}

 protected:
  eng::Routine PushIn(IUIState*, const UIMessages& m) override { return Hook("PushIn", m); }
  eng::Routine PushOut(IUIState*, const UIMessages& m) override { return Hook("PushOut", m); }
  eng::Routine PopIn(IUIState*, const UIMessages& m) override { return Hook("PopIn", m); }
  eng::Routine PopOut(IUIState*, const UIMessages& m) override { return Hook("PopOut", m); }

 private:
  eng::Routine Hook(const char* what, const UIMessages& messages) {
    if (plan == HookPlan::ThrowWhenAsked) throw std::runtime_error("no layout");
    return HookC(what, messages.empty() ? "" : std::any_cast<std::string>(messages.front()));
  }
  eng::Routine HookC(std::string what, std::string message) {
    Note(what + message);
    if (plan == HookPlan::ThrowAtOnce) throw std::runtime_error("broken screen");
    if (plan == HookPlan::RealWait) co_yield WaitForRealSeconds::Of(2.0f);
    for (int i = 0; plan != HookPlan::RealWait && i < frames; ++i) {
      availableWhileRunning.push_back(IsAvailable());
      co_yield nullptr;
      if (plan == HookPlan::ThrowLater) throw std::runtime_error("broken screen");
    }
    Note(what + " end");
  }
  void Note(const std::string& what) {
    journal_.push_back(key + "." + what + "@" + std::to_string(eng::World::Current()->GetTime().FrameCount()));
  }

  std::vector<std::string>& journal_;
};

class ScreenManager : public AbsUIManager<ScreenManager> {
 protected:
  void Init() override {}
};

class UIStateRoutine : public FrameworkTest {
 protected:
  UIStateRoutine() {
    Step(1, kDelta);
    for (const char* key : {"X", "A", "B", "C"}) {
      auto screen = std::make_shared<Screen>(key, journal);
      screens[key] = screen.get();
      manager.AddState(screen);
    }
  }
  int Frame() const { return world.GetTime().FrameCount(); }
  UICallback Note(std::string name) {
    return [this, name] { journal.push_back(name + "@" + std::to_string(Frame())); };
  }
  bool Settled() const {
    for (const auto& [key, s] : screens)
      if (!s->IsAvailable()) return false;
    return true;
  }
  // Steps until the transitions asked for have run and every screen is free again.
  void Settle() {
    Step(1, kDelta);  // they start now
    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 60, kDelta));
  }
  void Reach(const std::string& key) {
    ASSERT_TRUE(manager.Next(key));
    Settle();
  }

  ScreenManager& manager = ScreenManager::Instance();
  std::vector<std::string> journal;
  std::map<std::string, Screen*> screens;
};

// Nothing happens within the call; the next frame runs onStart, marks the state busy and takes
// the hook's first step; the frame of its last step frees the state, then onFinish runs.
TEST_F(UIStateRoutine, TransitionsStartInTheNextFrameAndStayBusyUntilTheHookEnds) {
  Reach("A");
  journal.clear();
  const int asked = Frame();
  bool freeAtFinish = false;
  ASSERT_TRUE(manager.Next("B", nullptr, nullptr, Note("start"), [&] { freeAtFinish = screens["B"]->IsAvailable(); }, true));
  EXPECT_TRUE(screens["A"]->IsAvailable());
  EXPECT_TRUE(screens["B"]->IsAvailable());
  EXPECT_EQ(journal, std::vector<std::string>{});

  Step(1, kDelta);
  const std::string first = std::to_string(asked + 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.PushOut@" + first, "start@" + first, "B.PushIn@" + first}));
  EXPECT_FALSE(screens["A"]->IsAvailable());
  EXPECT_FALSE(screens["B"]->IsAvailable());
  EXPECT_FALSE(manager.Next("C"));  // the current state is busy
  Step(1, kDelta);
  EXPECT_FALSE(screens["B"]->IsAvailable());
  Step(1, kDelta);
  EXPECT_TRUE(screens["B"]->IsAvailable());  // the frame of the hook's last step
  EXPECT_EQ(journal.back(), "B.PushIn end@" + std::to_string(asked + 3));
  EXPECT_TRUE(freeAtFinish);
  EXPECT_EQ(screens["B"]->availableWhileRunning, (std::vector<bool>{false, false}));
}

// Both moves are asked before either state turns busy, so both are accepted; the state
// machine of a lost level (back to the HUD, then the result screen) relies on it.
TEST_F(UIStateRoutine, TwoMovesAskedInOneFrameAreBothAccepted) {
  Reach("A");
  EXPECT_TRUE(manager.Next("B"));
  EXPECT_TRUE(manager.Next("C"));
  EXPECT_EQ(manager.CurrentStateKey(), "C");
  Step(1, kDelta);
  EXPECT_FALSE(manager.Next("A"));  // now they are busy
  ASSERT_TRUE(StepUntil([&] { return Settled(); }, 60, kDelta));
  EXPECT_EQ(screens["C"]->LastState(), screens["B"]);
  EXPECT_EQ(screens["B"]->LastState(), screens["A"]);
}

// Forward from A to B links B back to A; back from B to A leaves A's link; a second move back
// follows A's own link, not B.
TEST_F(UIStateRoutine, BackLinksLeadBackTheWayTheScreensCame) {
  Reach("X");
  Reach("A");
  Reach("B");
  EXPECT_EQ(screens["B"]->LastState(), screens["A"]);
  EXPECT_EQ(screens["A"]->LastState(), screens["X"]);
  manager.Last();
  Settle();
  EXPECT_EQ(manager.CurrentStateKey(), "A");
  EXPECT_EQ(screens["A"]->LastState(), screens["X"]);
  manager.Last();
  Settle();
  EXPECT_EQ(manager.CurrentStateKey(), "X");

  // Forward into a state whose link is already the state left: that link stays.
  screens["C"]->SetLastState(screens["X"]);
  screens["X"]->SetLastState(screens["C"]);
  Reach("C");
  EXPECT_EQ(screens["C"]->LastState(), screens["X"]);
}

struct FailureCase {
  const char* name;
  HookPlan plan;
};

// A hook that throws is logged; its state is freed and the finish callback still runs, so the
// screens are not stuck.
TEST_F(UIStateRoutine, AHookThatThrowsIsLoggedAndItsStateFreed) {
  const FailureCase cases[] = {
      {"first step", HookPlan::ThrowAtOnce},
      {"later step", HookPlan::ThrowLater},
      {"asking for the hook", HookPlan::ThrowWhenAsked},
  };
  Reach("A");
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    screens["B"]->plan = c.plan;
    bool finished = false;
    ASSERT_TRUE(manager.Next("B", nullptr, nullptr, nullptr, [&] { finished = true; }, true));
    ASSERT_TRUE(StepUntil([&] { return finished; }, 10, kDelta));
    EXPECT_TRUE(screens["B"]->IsAvailable());
    EXPECT_TRUE(LoggedError("PushIn of UI state B")) << (errors.empty() ? "" : errors.front());
    screens["B"]->plan = HookPlan::Frames;
    ASSERT_TRUE(StepUntil([&] { return Settled(); }, 60, kDelta));
    Reach("A");  // later moves are accepted
  }
}

// The hook's waits are the task's: a real-time wait runs while game time stands still.
TEST_F(UIStateRoutine, ARealTimeWaitEndsAfterItsRealSecondsAtTimeScaleZero) {
  screens["A"]->plan = HookPlan::RealWait;
  world.GetTime().SetTimeScale(0.0f);
  bool finished = false;
  ASSERT_TRUE(manager.Next("A", nullptr, nullptr, nullptr, [&] { finished = true; }, true));
  Step(16, kDelta);  // 2 s of real time; the wait started in the first of these frames
  EXPECT_FALSE(finished);
  Step(1, kDelta);
  EXPECT_TRUE(finished);
}

TEST_F(UIStateRoutine, HooksGetTheMovesMessages) {
  ASSERT_TRUE(manager.Next("A", UIMessages{std::string(":won")}));
  Step(1, kDelta);
  EXPECT_EQ(journal.front(), "A.PushIn:won@" + std::to_string(Frame()));
}

// An immediate state runs the whole transition within the call.
class Panel : public AbsNormalUIState {
 public:
  explicit Panel(std::vector<std::string>& journal) : journal_(journal) {}
  std::string Key() const override { return "panel"; }
  void Prepare() override {}
  bool throws = false;

 protected:
  void PushIn(IUIState*, const UIMessages&) override { Hook("PushIn"); }
  void PushOut(IUIState*, const UIMessages&) override { Hook("PushOut"); }
  void PopIn(IUIState*, const UIMessages&) override { Hook("PopIn"); }
  void PopOut(IUIState*, const UIMessages&) override { Hook("PopOut"); }

 private:
  void Hook(const char* what) {
    journal_.push_back(std::string(what) + (IsAvailable() ? " free" : " busy"));
    if (throws) throw std::runtime_error("broken panel");
  }
  std::vector<std::string>& journal_;
};

TEST_F(UIStateRoutine, AnImmediateStateRunsItsTransitionWithinTheCall) {
  Panel panel(journal);
  IUIState& state = panel;  // the manager's view: the screen's own hooks hide the transitions
  Screen other("other", journal);
  state.PushIn(&other, Note("start"), Note("finish"), {});
  EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "PushIn busy", "finish@1"}));
  EXPECT_EQ(panel.LastState(), &other);
  EXPECT_TRUE(panel.IsAvailable());

  Screen third("third", journal);
  state.PopIn(&third, nullptr, nullptr, {});
  EXPECT_EQ(panel.LastState(), &other);  // a move back sets no link

  journal.clear();
  panel.throws = true;
  state.PopOut(&other, nullptr, Note("finish"), {});
  EXPECT_EQ(journal, (std::vector<std::string>{"PopOut busy", "finish@1"}));
  EXPECT_TRUE(panel.IsAvailable());
  EXPECT_TRUE(LoggedError("PopOut of UI state panel"));
}

}  // namespace
}  // namespace qJ::test
