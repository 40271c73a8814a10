#pragma once
#include "engine/audio/AudioRolloff.h"
#include "engine/math/Vector3.h"

namespace eng {

// Everything a source plays with besides its clip. The defaults are a fresh source's.
struct AudioSourceSettings {
  float volume = 1.0f;         // 0..1, linear gain
  float pitch = 1.0f;          // playback speed factor (0.01..16); 2 = an octave up, twice as fast
  bool loop = false;           // the clip restarts at its end instead of stopping
  bool spatial = false;        // false: 2-D (no position, full volume); true: positional
  Vector3 position;            // world position, used when spatial
  float minDistance = 1.0f;    // metres; full volume inside it
  float maxDistance = 500.0f;  // metres; the roll-off stops here
  AudioRolloff rolloff = AudioRolloff::InverseClamped;  // gain against distance, when spatial

  // These settings with every value brought into its range; a non-finite value takes the
  // default (with a warning naming the field).
  AudioSourceSettings Sanitized() const;

  bool operator==(const AudioSourceSettings&) const = default;
};

}  // namespace eng
