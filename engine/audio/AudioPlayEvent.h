#pragma once
#include <string>

#include "engine/audio/AudioSourceHandle.h"
#include "engine/math/Vector3.h"

namespace eng {

// One start of a sound, as the recording service logs it.
struct AudioPlayEvent {
  std::string clip;          // the clip's name
  AudioSourceHandle source;  // the source it played on
  bool oneShot = false;      // PlayOneShot rather than Play
  bool spatial = false;      // positional (else 2-D)
  Vector3 position;          // the source's position at the start
  float volume = 1.0f;       // the source's volume, times the one-shot's scale
  float pitch = 1.0f;        // the source's pitch at the start
  bool loop = false;         // the clip loops (never for a one-shot)
  double time = 0.0;         // seconds of Update since the service was made
};

}  // namespace eng
