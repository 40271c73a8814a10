#pragma once
#include <functional>

#include "framework/scene/IProcess.h"

namespace mv::scene {

// A callback as a loading step: it runs the callback, then waits one frame, so it shows its
// whole weight for that frame.
class DelegateProcess : public IProcess {
 public:
  std::function<void()> callback;
  bool isFinished = false;

  explicit DelegateProcess(std::function<void()> action) : callback(std::move(action)) {}

  eng::Routine Excec() override;
  float GetProgress() const override { return isFinished ? 1.0f : 0.0f; }
  int GetWeight() const override { return 1; }
};

}  // namespace mv::scene
