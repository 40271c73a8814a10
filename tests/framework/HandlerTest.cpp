/*
 * Pins down the frame in which the routine helper's delayed calls, tasks, routine lists and
 * message table act, in a headless world stepped by hand. The tests start work through
 * Handler::Instance(), step the world in frames of 0.125 seconds, then look at flags and logs that
 * callbacks and routines write through references. Those locals must outlive the work that writes
 * to them. Exact frame counts are part of what is checked, so a change that moves a callback by
 * one frame fails here.
 */
#include <functional>
#include <stdexcept>

#include "framework/routine/Handler.h"
#include "framework/routine/WaitForRealSeconds.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

constexpr float kDelta = 0.125f;  // exact in binary: real and game clocks add up without rounding
// Cannot be mistaken for a frame count, since counts start at 0 for a call that fires at once.
constexpr int kNever = -1;

class Routines : public FrameworkTest {
 protected:
  Routines() {
    Step(1, kDelta);
  }
  // Frames stepped after the call until `fired`: 0 when it fired inside the call.
  int FramesUntil(const bool& fired, int maxFrames = 24) {
    // The flag is taken by reference and read before each step, so a callback's write is seen.
    // With maxFrames at 24 the last reading follows 24 frames, or 3 unscaled seconds; a call that
    // has not fired by then counts as kNever.
    for (int frame = 0; frame <= maxFrames; ++frame) {
      if (fired) return frame;
      Step(1, kDelta);
    }
    return kNever;
  }
};

struct DelayCase {
  const char* name;
  float timeScale;
  std::function<void(Handler&, Handler::Callback)> start;
  int frames;  // frames after the call in which the callback runs
};

TEST_F(Routines, DelayedCallsRunInTheirFrame) {
  // Half a second is 4 frames of 0.125. ExecDelay and ExecRealTimeDelay take 5, one frame more,
  // while HandleDelay takes 4, and 0 for no delay because it calls back inside the call. At time
  // scale 0 HandleDelay still ends, so it does not follow the game clock.
  const DelayCase cases[] = {
      {"next frame", 1.0f, [](Handler& h, Handler::Callback cb) { h.ExecNextFrame(cb); }, 2},
      {"game delay 0", 1.0f, [](Handler& h, Handler::Callback cb) { h.ExecDelay(0.0f, cb); }, 2},
      {"game delay 0.5", 1.0f, [](Handler& h, Handler::Callback cb) { h.ExecDelay(0.5f, cb); }, 5},
      {"game delay at scale 0", 0.0f, [](Handler& h, Handler::Callback cb) { h.ExecDelay(0.5f, cb); }, kNever},
      {"real delay at scale 0", 0.0f, [](Handler& h, Handler::Callback cb) { h.ExecRealTimeDelay(0.5f, cb); }, 5},
      {"real delay 0", 1.0f, [](Handler& h, Handler::Callback cb) { h.ExecRealTimeDelay(0.0f, cb); }, 1},
      {"instruction", 1.0f,
       [](Handler& h, Handler::Callback cb) { h.ExecInstruction(eng::WaitForSeconds{0.25f}, cb); }, 3},
      {"host delay 0", 1.0f, [](Handler& h, Handler::Callback cb) { h.HandleDelay(cb, 0.0f); }, 0},
      {"host delay at scale 0", 0.0f, [](Handler& h, Handler::Callback cb) { h.HandleDelay(cb, 0.5f); }, 4},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    world.GetTime().SetTimeScale(c.timeScale);
    bool fired = false;
    c.start(Handler::Instance(), [&fired] { fired = true; });
    EXPECT_EQ(FramesUntil(fired), c.frames);
    // The callback holds a reference to this round's flag, so a call still pending, such as the
    // game delay at scale 0, has to be gone before the next round.
    world.LoadScene("Idle");  // drops whatever is still pending, with its Handler
  }
}

eng::Routine ParkedOnGameWait(std::vector<std::string>& log) {
  log.push_back("begin");
  co_yield eng::WaitForSeconds{3.0f};
  log.push_back("after wait");
}

TEST_F(Routines, StoppedTaskRunsToItsEndAndFinishesAsManual) {
  std::vector<std::string> log;
  std::vector<bool> finished;
  auto task = Handler::Instance().StartRoutineTask(ParkedOnGameWait(log));
  task->AddOnFinish([&](bool manual) { finished.push_back(manual); });
  EXPECT_TRUE(log.empty());  // the first step comes in the next frame
  Step(1, kDelta);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  // Stop clears the running mark at once but does not cut the routine: the 30 frames below are
  // 3.75 seconds, which outlasts its 3 second wait. The second Stop adds no second finish call.
  task->Stop();
  task->Stop();
  EXPECT_FALSE(task->Running());
  Step(30, kDelta);
  EXPECT_EQ(log.back(), "after wait");
  EXPECT_EQ(finished, (std::vector<bool>{true}));
}

TEST_F(Routines, EmptyTaskFinishesTwoFramesLaterNotManual) {
  std::vector<bool> finished;
  auto task = Handler::Instance().StartRoutineTask(eng::Routine());
  task->AddOnFinish([&](bool manual) { finished.push_back(manual); });
  Step(1, kDelta);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(task->Running());
  Step(1, kDelta);
  EXPECT_EQ(finished, (std::vector<bool>{false}));
  EXPECT_FALSE(task->Running());
}

eng::Routine RealWait(bool& done, float seconds) {
  co_yield WaitForRealSeconds::Of(seconds);
  done = true;
}

TEST_F(Routines, PausingARealTimeWaitDoesNotStopItsClock) {
  bool done = false;
  auto task = Handler::Instance().StartRoutineTask(RealWait(done, 1.0f));
  Step(2, kDelta);  // the wait began in the first of these frames
  task->Pause();
  EXPECT_TRUE(task->Paused());
  // These frames are 2.5 seconds, so the 1 second wait runs out during the pause, but a paused
  // task takes no step to notice it.
  Step(20, kDelta);
  EXPECT_FALSE(done);
  task->Unpause();
  Step(1, kDelta);
  EXPECT_TRUE(done);  // its first step after the pause finds the time already up
}

TEST_F(Routines, CustomWaitOutsideATaskWaitsOneFrame) {
  bool done = false;
  // Started with StartRoutine, the 5 second wait is over after one frame of 0.125 seconds. The
  // time is only kept when StartRoutineTask runs the routine.
  Handler::Instance().StartRoutine(RealWait(done, 5.0f));
  Step(1, kDelta);
  EXPECT_TRUE(done);
}

eng::Routine Throwing(bool& reached) {
  co_yield nullptr;
  reached = true;
  throw std::runtime_error("broken step");
}

TEST_F(Routines, ATaskThatThrowsIsLoggedAndClearsItsRunningMark) {
  bool reached = false, finished = false;
  auto task = Handler::Instance().StartRoutineTask(Throwing(reached));
  task->AddOnFinish([&](bool) { finished = true; });
  Step(4, kDelta);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(LoggedError("broken step"));
  EXPECT_FALSE(task->Running());
  // Finish callbacks are not called when the routine throws, so code waiting on AddOnFinish hears
  // nothing of the failure; the log and the running mark show it.
  EXPECT_FALSE(finished);
}

TEST_F(Routines, ASceneLoadDropsPendingCallsWithTheirHandler) {
  bool fired = false;
  Handler::Instance().ExecDelay(0.25f, [&] { fired = true; });
  world.LoadScene("Idle");
  Step(10, kDelta);
  EXPECT_FALSE(fired);
  // Existing can answer null, where Instance would hand out a Handler and hide that the old one
  // went with its scene.
  EXPECT_EQ(Handler::Existing(), nullptr);
}

TEST_F(Routines, HandleRunsRoutinesOneAfterAnother) {
  std::vector<std::string> log;
  // The routine reaches log through the closure's capture, not a copy in its own frame, so part
  // has to stay alive while its routines run. The name is a by-value parameter and is kept in each
  // routine's frame.
  auto part = [&log](std::string name) -> eng::Routine {
    log.push_back(name + ".a");
    co_yield nullptr;
    log.push_back(name + ".b");
  };
  std::vector<eng::Routine> list;
  list.push_back(part("one"));
  list.push_back(part("two"));
  Handler::Instance().Handle(std::move(list));
  EXPECT_EQ(log, (std::vector<std::string>{"one.a"}));
  Step(1, kDelta);
  // The first routine ran up to its yield inside Handle. One frame later it ends and the second
  // starts in that same frame, with no idle frame between them.
  EXPECT_EQ(log, (std::vector<std::string>{"one.a", "one.b", "two.a"}));
}

TEST_F(Routines, MessageTableCallsTheActionOfANumber) {
  Handler& h = Handler::Instance();
  int got = 0;
  h.AddHandleAction(3, [&](const Handler::Message* m) { got = m ? std::any_cast<int>(m->message) : -1; });
  h.SendMessage(3);
  // A bare number reaches the action with a null message, which the action must allow for.
  EXPECT_EQ(got, -1);
  h.SendMessage(Handler::Message{3, 42});
  EXPECT_EQ(got, 42);
  h.RemoveHandleAction(3);
  // Sending a number that has no action throws to the sender; the message is not silently dropped.
  EXPECT_THROW(h.SendMessage(3), std::out_of_range);
}

}  // namespace
}  // namespace qJ::test
