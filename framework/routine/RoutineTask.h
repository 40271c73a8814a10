#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace qJ {

// A started routine with running, paused and stopped marks and a finish event. Its driver runs
// on the scene's Handler and waits one frame before the routine's first step; custom waits
// (WaitForRealSeconds) run inside it. Stop only marks the task: the routine runs on to its end.
class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
 public:
  using OnFinish = std::function<void(bool manual)>;  // manual: the task had been stopped

  explicit RoutineTask(eng::Routine routine) : routine_(std::move(routine)) {}
  // The game makes its tasks through Handler::StartRoutineTask, which starts them.
  static std::shared_ptr<RoutineTask> Create(eng::Routine routine, bool autoStart);

  bool Running() const { return running_; }
  bool Paused() const { return paused_; }

  // Nothing while running; otherwise starts the driver on the current scene's Handler.
  void Start();
  void Pause() { paused_ = true; }
  void Unpause() { paused_ = false; }
  void Stop() {
    stopped_ = true;
    running_ = false;
  }
  // Returns an id for RemoveOnFinish.
  int AddOnFinish(OnFinish callback);
  void RemoveOnFinish(int id);

 private:
  static eng::Routine DriverC(std::shared_ptr<RoutineTask> self);
  void RaiseFinish();

  eng::Routine routine_;
  bool running_ = false;
  bool paused_ = false;
  bool stopped_ = false;
  std::vector<std::pair<int, OnFinish>> onFinish_;
  int nextFinishId_ = 1;
};

}  // namespace qJ
