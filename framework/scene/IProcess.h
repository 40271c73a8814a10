#pragma once
#include "engine/core/Routine.h"

namespace mv {

// A weighted loading step, run by a loading helper.
class IProcess {
 public:
  virtual ~IProcess() = default;
  // The step's work; an empty routine means it has nothing to run.
  virtual eng::Routine Excec() = 0;
  virtual float GetProgress() const = 0;  // 0..1
  virtual int GetWeight() const = 0;      // its share of the helper's total
};

}  // namespace mv
