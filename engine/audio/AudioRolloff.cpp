/*
 * Computes distance gain from a clamped distance: with limits 1 and 5, a distance of 2 gives 0.5
 * for the inverse model and 0.75 for the linear one.
 */
#include "engine/audio/AudioRolloff.h"

#include <algorithm>

namespace eng {

float RolloffGain(AudioRolloff model, float distance, float minDistance, float maxDistance) {
  // std::clamp needs its upper bound to be no less than its lower, so a maximum below the minimum
  // is raised to it.
  const float d = std::clamp(distance, minDistance, std::max(minDistance, maxDistance));
  switch (model) {
    case AudioRolloff::InverseClamped: return d > 0.0f ? minDistance / d : 1.0f;
    case AudioRolloff::Linear:
      return maxDistance > minDistance ? 1.0f - (d - minDistance) / (maxDistance - minDistance) : 1.0f;
  }
  return 1.0f;
}

}  // namespace eng
