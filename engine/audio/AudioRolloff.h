#pragma once

namespace eng {

// How a positional source's gain falls with its distance from the listener. Inside the minimum
// distance every model plays at full volume; beyond the maximum it falls no further.
enum class AudioRolloff {
  InverseClamped,  // minDistance / distance: halves (-6 dB) with each doubling of distance
  Linear,          // straight from 1 at minDistance to 0 at maxDistance
};

// The distance gain (0..1) of `model` at `distance`; `minDistance` > 0 and `maxDistance` >= it.
float RolloffGain(AudioRolloff model, float distance, float minDistance, float maxDistance);

}  // namespace eng
