/*
 * Runs its callback, if any, then yields one frame as finished.
 */
#include "framework/scene/WeightedStep.h"

namespace mv::scene {

eng::Routine WeightedStep::Excec() {
  finished_ = false;
  if (callback_) callback_();
  finished_ = true;
  co_yield nullptr;
}

}  // namespace mv::scene
