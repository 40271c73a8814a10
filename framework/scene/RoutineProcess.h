#pragma once
#include "framework/scene/IProcess.h"

namespace mv::scene {

// A routine as a loading step: it runs the routine, then waits one more frame.
class RoutineProcess : public IProcess {
 public:
  eng::Routine iEnumerator;  // may be empty
  bool isFinished = false;

  explicit RoutineProcess(eng::Routine routine) : iEnumerator(std::move(routine)) {}

  eng::Routine Excec() override;
  float GetProgress() const override { return isFinished ? 1.0f : 0.0f; }
  int GetWeight() const override { return 1; }
};

}  // namespace mv::scene
