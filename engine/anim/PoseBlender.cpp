/*
 * Mixes weighted values for bones into one result per bone and channel. The Add methods collect
 * contributions; Blend sorts them so that each bone's channel forms one run, and BlendGroup goes
 * through a run from the highest layer down.
 */
#include "engine/anim/PoseBlender.h"

#include <algorithm>
#include <tuple>

namespace eng {

void PoseBlender::AddVector(int bone, Channel channel, int layer, float weight, const Vector3& value) {
  if (weight <= 0.0f) return;
  // The running number breaks ties in the sort, which is not stable by itself, so equal layers
  // keep the order they were added in.
  contributions_.push_back({bone, channel, layer, static_cast<int>(contributions_.size()), weight, value, {}});
}

void PoseBlender::AddRotation(int bone, int layer, float weight, const Quaternion& value) {
  if (weight <= 0.0f) return;
  contributions_.push_back(
      {bone, Channel::Rotation, layer, static_cast<int>(contributions_.size()), weight, {}, value});
}

// The returned list is reused: the next call clears and refills it.
const std::vector<PoseBlender::Result>& PoseBlender::Blend() {
  results_.clear();
  // Group by bone and channel, highest layer first within a group.
  std::sort(contributions_.begin(), contributions_.end(), [](const Contribution& a, const Contribution& b) {
    return std::tuple(a.bone, a.channel, -a.layer, a.order) < std::tuple(b.bone, b.channel, -b.layer, b.order);
  });
  std::size_t begin = 0;
  while (begin < contributions_.size()) {
    std::size_t end = begin + 1;
    while (end < contributions_.size() && contributions_[end].bone == contributions_[begin].bone &&
           contributions_[end].channel == contributions_[begin].channel)
      ++end;
    BlendGroup(begin, end);
    begin = end;
  }
  return results_;
}

void PoseBlender::BlendGroup(std::size_t begin, std::size_t end) {
  const Contribution& first = contributions_[begin];
  float remaining = 1.0f;  // share of the bone the layers above left over
  float total = 0.0f;
  Vector3 vector;
  Quaternion rotation{0, 0, 0, 0};
  std::size_t layerBegin = begin;
  while (layerBegin < end && remaining > 0.0f) {
    std::size_t layerEnd = layerBegin;
    float layerSum = 0.0f;
    for (; layerEnd < end && contributions_[layerEnd].layer == contributions_[layerBegin].layer; ++layerEnd)
      layerSum += contributions_[layerEnd].weight;
    // A layer's weights are scaled down only when they sum to more than 1: two of weight 1 get
    // half each, while a single 0.25 stays 0.25 and leaves 0.75 for the layers below.
    const float scale = remaining / std::max(layerSum, 1.0f);
    for (std::size_t i = layerBegin; i < layerEnd; ++i) {
      const Contribution& c = contributions_[i];
      const float w = c.weight * scale;
      total += w;
      if (first.channel != Channel::Rotation) {
        vector += c.vector * w;
        continue;
      }
      // Rotations on opposite hemispheres are the same turn; align them before summing.
      const float sign = Quaternion::Dot(first.rotation, c.rotation) < 0.0f ? -w : w;
      rotation = {rotation.x + c.rotation.x * sign, rotation.y + c.rotation.y * sign,
                  rotation.z + c.rotation.z * sign, rotation.w + c.rotation.w * sign};
    }
    remaining *= 1.0f - std::min(layerSum, 1.0f);
    layerBegin = layerEnd;
  }
  if (total <= 0.0f) return;
  Result r;
  r.bone = first.bone;
  r.channel = first.channel;
  // Dividing by the weight actually used means a lone contribution of 0.25 still gives its full
  // value, not a quarter of it.
  r.vector = vector / total;
  r.rotation = rotation.Normalized();
  results_.push_back(r);
}

}  // namespace eng
