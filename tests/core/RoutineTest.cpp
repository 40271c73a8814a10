/*
 * Checks how coroutines started on a component are advanced, what each kind of yield waits for,
 * and what ends them. StartRoutine runs the body up to its first yield at once, and each Step of
 * the world then resumes whatever is due. The routines report through a log or flags owned by the
 * test, so the expected values show the frame in which each part ran. Later tests cover nesting,
 * stepping by hand, stopping, exceptions and asynchronous operations.
 */
#include "engine/core/Routine.h"
#include "tests/support/EngineTest.h"

namespace eng::test {
namespace {

class Host : public Component {};

class Routines : public EngineTest {
 protected:
  Host& host = world.CreateObject("host").AddComponent<Host>();
  std::vector<std::string> log;
};

// The coroutine keeps only a reference to the log, so the vector must outlive every resume. A run
// with n steps needs its start and n further frames to reach "end".
Routine Counting(std::vector<std::string>& log, int steps) {
  for (int i = 0; i < steps; ++i) {
    log.push_back("step" + std::to_string(i));
    co_yield nullptr;
  }
  log.push_back("end");
}

TEST_F(Routines, FirstStepRunsAtOnceThenOncePerFrame) {
  host.StartRoutine(Counting(log, 3));
  EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
  Step();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "step2"}));
  // The third frame resumes after the last yield, leaves the loop and finishes, and the finished
  // routine is dropped from the world's count.
  Step();
  EXPECT_EQ(log.back(), "end");
  EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine WaitGame(bool& done, float seconds) {
  co_yield WaitForSeconds{seconds};
  done = true;
}
Routine WaitReal(bool& done, float seconds) {
  co_yield WaitForRealSeconds{seconds};
  done = true;
}

TEST_F(Routines, GameTimeWaitsFreezeAtScaleZeroRealTimeWaitsDoNot) {
  bool game = false, real = false;
  host.StartRoutine(WaitGame(game, 0.5f));
  host.StartRoutine(WaitReal(real, 0.5f));
  world.GetTime().SetTimeScale(0.0f);
  // Sixty frames of 0.1 s are 6 s of real time, but no game time at scale zero.
  Step(60, 0.1f);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  world.GetTime().SetTimeScale(1.0f);
  // Four frames give 0.4 s of the 0.5 s wait, and two more give 0.6 s. Neither check sits on the
  // exact limit, where float rounding could decide.
  Step(4, 0.1f);
  EXPECT_FALSE(game);
  Step(2, 0.1f);
  EXPECT_TRUE(game);
}

TEST_F(Routines, RealTimeWaitsFollowTheRealDeltaNotTheGameDelta) {
  bool real = false;
  host.StartRoutine(WaitReal(real, 1.0f));
  // Ten frames make 5 s of game time but only 0.5 s of real time. After eleven more, real time is
  // 21 * 0.05 = 1.05 s, past the wait of 1 s.
  Step(10, 0.5f, 0.05f);  // game runs fast, real time slow
  EXPECT_FALSE(real);
  Step(11, 0.5f, 0.05f);
  EXPECT_TRUE(real);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child.a");
  co_yield nullptr;
  log.push_back("child.b");
}
Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent.a");
  // Yielding a routine runs it up to its own first yield at once and holds the parent until it
  // ends. The parent then goes on in that same frame, without losing one.
  co_yield Child(log);
  log.push_back("parent.b");
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndParentResumesTheFrameItEnds) {
  host.StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent.a", "child.a"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"parent.a", "child.a", "child.b", "parent.b"}));
}

Routine Driver(std::vector<std::string>& log) {
  Routine inner = Counting(log, 2);
  // The inner routine is never given to a host, so only MoveNext advances it. It returns false
  // once the body has ended, which is why "end" is logged just before "driver:end".
  while (inner.MoveNext()) {
    log.push_back(inner.Current().GetKind() == YieldValue::Kind::NextFrame ? "driver:next" : "driver:other");
    co_yield nullptr;
  }
  log.push_back("driver:end");
}

TEST_F(Routines, ARoutineCanStepAnotherByHand) {
  host.StartRoutine(Driver(log));
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "driver:next", "step1", "driver:next", "end", "driver:end"}));
}

TEST_F(Routines, RoutinesEndWithTheirHostsObjectOrOnStop) {
  struct Tracker {
    bool* destroyed;
    // The local object dies with the coroutine's frame, so the flag proves that the suspended
    // routine was really released and not merely left unresumed.
    ~Tracker() { *destroyed = true; }
  };
  // The pointers are parameters, which are copied into the coroutine's frame. Captures would live
  // in the lambda object instead and would have to outlive the routine.
  auto forever = [](bool* destroyed, int* ticks) -> Routine {
    Tracker t{destroyed};
    for (;;) {
      ++*ticks;
      co_yield nullptr;
    }
  };
  bool gone1 = false, gone2 = false, gone3 = false;
  int t1 = 0, t2 = 0, t3 = 0;
  Host& a = world.CreateObject("a").AddComponent<Host>();
  Host& b = world.CreateObject("b").AddComponent<Host>();
  Host& c = world.CreateObject("c").AddComponent<Host>();
  a.StartRoutine(forever(&gone1, &t1));
  b.StartRoutine(forever(&gone2, &t2));
  const RoutineId id = c.StartRoutine(forever(&gone3, &t3));
  Step();
  world.Destroy(&a.Owner());
  b.Owner().SetActive(false);
  c.StopRoutine(id);
  Step(2);
  EXPECT_TRUE(gone1);
  EXPECT_TRUE(gone2);
  EXPECT_TRUE(gone3);
  // One tick comes from the start and one from the first Step. Deactivating the host's object or
  // stopping by id prevents any further tick.
  EXPECT_EQ(t2, 2);
  EXPECT_EQ(t3, 2);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  auto bad = []() -> Routine {
    co_yield nullptr;
    throw std::runtime_error("routine failed");
  };
  host.StartRoutine(bad());
  host.StartRoutine(Counting(log, 5));
  Step(3);
  EXPECT_TRUE(LoggedError("routine failed"));
  // "step0" from the start and one step from each of three frames make four entries, so the
  // failure in the first frame cost this routine nothing.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Routines, EndOfFrameWaitResumesAfterLateFrame) {
  struct Late : Component {
    std::vector<std::string>* log;
    void OnLateFrame() override { log->push_back("late"); }
  };
  auto r = [](std::vector<std::string>& l) -> Routine {
    co_yield WaitForEndOfFrame{};
    l.push_back("end-of-frame");
  };
  world.CreateObject("late").AddComponent<Late>().log = &log;
  Step();
  // Started between frames, the routine waits for the end of the next frame, so the second "late"
  // comes before its entry.
  host.StartRoutine(r(log));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"late", "late", "end-of-frame"}));
}

TEST_F(Routines, AsyncWaitResumesWhenTheOperationIsDone) {
  AsyncOperation op;
  bool done = false;
  // The operation is taken by value, yet completing the test's own copy wakes the routine, so
  // copies share one state.
  auto r = [](AsyncOperation o, bool& d) -> Routine {
    co_yield o;
    d = true;
  };
  host.StartRoutine(r(op, done));
  Step(3);
  EXPECT_FALSE(done);
  op.Complete();
  Step();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace eng::test
