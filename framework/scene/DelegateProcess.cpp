/*
 * Sets the mark before yielding, so the helper's afterYield hook reads full progress.
 */
#include "framework/scene/DelegateProcess.h"

namespace mv::scene {

eng::Routine DelegateProcess::Excec() {
  isFinished = false;
  if (callback) callback();
  isFinished = true;
  co_yield nullptr;
}

}  // namespace mv::scene
