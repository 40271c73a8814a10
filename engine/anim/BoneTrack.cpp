/*
 * Evaluates a bone's position, rotation and scale at a given time by one shared key search, with
 * the channel's own interpolation passed in.
 */
#include "engine/anim/BoneTrack.h"

#include <algorithm>

namespace eng {
namespace {

// The pair of keys around `time` and how far between them it lies.
template <class T, class Mix>
T Sample(const std::vector<Keyframe<T>>& keys, float time, Mix mix) {
  // Needs at least one key. These end checks also guarantee that the search below finds a key with
  // another before it. Keys at 1 and 3 sampled at 1.5 give f = 0.25.
  if (keys.size() == 1 || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
  const auto prev = next - 1;
  const float span = next->time - prev->time;
  const float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
  return mix(prev->value, next->value, f);
}

}  // namespace

Vector3 BoneTrack::SamplePosition(float time) const { return Sample(position, time, Vector3::Lerp); }

Quaternion BoneTrack::SampleRotation(float time) const { return Sample(rotation, time, Quaternion::Slerp); }

Vector3 BoneTrack::SampleScale(float time) const { return Sample(scale, time, Vector3::Lerp); }

}  // namespace eng
