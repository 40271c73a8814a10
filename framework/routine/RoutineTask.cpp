#include "framework/routine/RoutineTask.h"

#include <algorithm>

#include "framework/routine/Handler.h"
#include "framework/routine/RoutineRelay.h"

namespace qJ {

std::shared_ptr<RoutineTask> RoutineTask::Create(eng::Routine routine, bool autoStart) {
  auto task = std::make_shared<RoutineTask>(std::move(routine));
  if (autoStart) task->Start();
  return task;
}

void RoutineTask::Start() {
  if (running_) return;
  running_ = true;
  Handler::Instance().StartRoutine(DriverC(shared_from_this()));
}

int RoutineTask::AddOnFinish(OnFinish callback) {
  onFinish_.emplace_back(nextFinishId_, std::move(callback));
  return nextFinishId_++;
}

void RoutineTask::RemoveOnFinish(int id) {
  std::erase_if(onFinish_, [id](const auto& entry) { return entry.first == id; });
}

void RoutineTask::RaiseFinish() {
  const auto callbacks = onFinish_;  // a callback may subscribe or unsubscribe
  for (const auto& [id, callback] : callbacks)
    if (callback) callback(stopped_);
}

eng::Routine RoutineTask::DriverC(std::shared_ptr<RoutineTask> self) {
  co_yield nullptr;  // the routine's first step comes in the next frame
  if (!self->routine_.IsValid()) {
    co_yield nullptr;
  } else {
    bool failed = false;
    RoutineTask* task = self.get();
    RelayHooks hooks{.name = "routine task",
                     .holding = [task] { return task->paused_; },
                     .onError = [&failed] { failed = true; },
                     .runCustomWaits = true};
    // Made outside the yield: g++ 12 destroys coroutine-call temporaries of a yield twice.
    eng::Routine relay = RoutineRelay(std::move(self->routine_), std::move(hooks));
    co_yield std::move(relay);
    // A routine that threw (logged by the relay) clears the running mark but did not finish.
    if (failed) {
      self->running_ = false;
      co_return;
    }
  }
  self->running_ = false;
  self->RaiseFinish();
}

}  // namespace qJ
