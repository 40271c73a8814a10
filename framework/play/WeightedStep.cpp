/*
 * Marks itself finished before the yield, so that frame already counts as done.
 */
#include "framework/play/WeightedStep.h"

namespace qJ {

eng::Routine WeightedStep::Excec() {
  finished_ = false;
  if (callback_) callback_();
  finished_ = true;
  co_yield nullptr;
}

}  // namespace qJ
