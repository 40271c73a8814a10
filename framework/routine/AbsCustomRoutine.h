#pragma once
#include <memory>

#include "engine/core/Routine.h"

namespace qJ {

// A custom wait: yielded as a CustomRoutine from a routine that runs as a RoutineTask, whose
// driver runs the wait's own routine in place. Anywhere else it waits one frame.
class AbsCustomRoutine {
 public:
  virtual ~AbsCustomRoutine() = default;
  // The routine that performs the wait; it must not refer to this object.
  virtual eng::Routine RoutineMethod() = 0;
};

// What a routine yields for a custom wait: `co_yield WaitForRealSeconds::Of(2.0f);`.
using CustomRoutine = std::shared_ptr<AbsCustomRoutine>;

}  // namespace qJ
