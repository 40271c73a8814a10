#pragma once
#include "engine/core/Routine.h"
#include "framework/routine/AbsCustomRoutine.h"

namespace qJ {

// A wait in real time (the frame's sampled real clock), counted from its first step; a time of
// 0 or less ends in that first step without waiting.
class WaitForRealSeconds : public AbsCustomRoutine {
 public:
  float time = 0.0f;  // real seconds

  explicit WaitForRealSeconds(float seconds) : time(seconds) {}
  static CustomRoutine Of(float seconds);

  eng::Routine RoutineMethod() override;
};

}  // namespace qJ
