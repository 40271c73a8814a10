/*
 * Makes a source's settings fit to hand to a mixer: every float first has NaN or infinity swapped
 * for a fallback, and all but the position are then clamped to a range.
 */
#include "engine/audio/AudioSourceSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 16.0f;
constexpr float kMinDistanceFloor = 0.01f;
constexpr float kFarthestDistance = 1.0e6f;

float Finite(float value, float fallback, const char* field) {
  if (std::isfinite(value)) return value;
  Log::Warning("audio source: non-finite ", field, " replaced by ", fallback);
  return fallback;
}

}  // namespace

AudioSourceSettings AudioSourceSettings::Sanitized() const {
  const AudioSourceSettings defaults;
  AudioSourceSettings s = *this;
  s.volume = std::clamp(Finite(volume, defaults.volume, "volume"), 0.0f, 1.0f);
  s.pitch = std::clamp(Finite(pitch, defaults.pitch, "pitch"), kMinPitch, kMaxPitch);
  s.position = {Finite(position.x, 0.0f, "position.x"), Finite(position.y, 0.0f, "position.y"),
                Finite(position.z, 0.0f, "position.z")};
  s.minDistance =
      std::clamp(Finite(minDistance, defaults.minDistance, "minDistance"), kMinDistanceFloor, kFarthestDistance);
  // The lower bound is the minDistance settled just above, so the order matters: 10 and 5 become
  // 10 and 10, and clamp never gets crossed bounds.
  s.maxDistance =
      std::clamp(Finite(maxDistance, defaults.maxDistance, "maxDistance"), s.minDistance, kFarthestDistance);
  return s;
}

}  // namespace eng
