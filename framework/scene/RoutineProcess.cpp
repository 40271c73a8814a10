/*
 * Moves the held routine into its yield, so a step runs it only once.
 */
#include "framework/scene/RoutineProcess.h"

namespace mv::scene {

eng::Routine RoutineProcess::Excec() {
  isFinished = false;
  if (iEnumerator.IsValid()) co_yield std::move(iEnumerator);
  isFinished = true;
  co_yield nullptr;
}

}  // namespace mv::scene
