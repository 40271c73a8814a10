/*
 * Runs callbacks later by two paths. The Exec calls wrap a small coroutine in a RoutineTask, whose
 * driver understands custom waits; HandleDelay starts its coroutine directly on this host and
 * steps the wait itself. Message sends take the action from actionDict and call it at once.
 */
#include "framework/routine/Handler.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/routine/WaitForRealSeconds.h"

namespace qJ {
namespace {

eng::Routine ExecDelayC(float delay, Handler::Callback callback) {
  co_yield eng::WaitForSeconds{delay};
  callback();
}

eng::Routine ExecRealTimeDelayC(float delay, Handler::Callback callback) {
  co_yield WaitForRealSeconds::Of(delay);
  callback();
}

eng::Routine ExecNextFrameC(Handler::Callback callback) {
  // The second of two frames: the task driver's own opening yield is the first.
  co_yield nullptr;
  callback();
}

}  // namespace

std::shared_ptr<RoutineTask> Handler::StartRoutineTask(eng::Routine routine) {
  return RoutineTask::Create(std::move(routine), true);
}

void Handler::Handle(std::vector<eng::Routine> routines) { StartRoutine(HandleC(std::move(routines))); }

eng::Routine Handler::HandleC(std::vector<eng::Routine> routines) {
  // The vector lives in the coroutine's frame, so the later routines survive while an earlier one
  // runs.
  for (eng::Routine& routine : routines) co_yield std::move(routine);
}

void Handler::HandleDelay(Callback action, float time) { StartRoutine(HandleDelayC(std::move(action), time)); }

void Handler::HandleDelay(MessageAction action, Message message, float time) {
  // The closure owns the message, so the pointer stays valid until the action returns.
  HandleDelay([action = std::move(action), message = std::move(message)] { action(&message); }, time);
}

// The host does not know custom waits, so the real-time wait is stepped by hand.
eng::Routine Handler::HandleDelayC(Callback action, float time) {
  // The temporary wait object dies after this statement; its routine holds a copy of the time, not
  // the object.
  eng::Routine wait = WaitForRealSeconds(time).RoutineMethod();
  while (wait.MoveNext()) co_yield nullptr;
  try {
    action();
  } catch (const std::exception& e) {
    eng::Log::Error("delayed action failed: ", e.what());
  } catch (...) {
    eng::Log::Error("delayed action failed");
  }
}

void Handler::ExecDelay(float delay, Callback callback) { StartRoutineTask(ExecDelayC(delay, std::move(callback))); }

void Handler::ExecRealTimeDelay(float delay, Callback callback) {
  StartRoutineTask(ExecRealTimeDelayC(delay, std::move(callback)));
}

void Handler::ExecNextFrame(Callback callback) { StartRoutineTask(ExecNextFrameC(std::move(callback))); }

void Handler::SendMessage(int what) const {
  // A number without an entry throws here; an entry that holds an empty function is skipped.
  if (const MessageAction& action = GetHandleAction(what)) action(nullptr);
}

void Handler::SendMessage(const Message& message) const {
  if (const MessageAction& action = GetHandleAction(message.what)) action(&message);
}

}  // namespace qJ
