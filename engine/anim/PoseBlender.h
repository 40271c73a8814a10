#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Mixes the sampled values of many clips into one pose per bone, layer by layer: higher layers
// take their weight first (scaled down to 1 when a layer's weights add up to more), lower ones
// share what is left, and a bone moved by less than full weight in total is given the weighted
// average of what moved it. Positions and scales mix linearly, rotations by normalised sum.
class PoseBlender {
 public:
  enum class Channel { Position, Rotation, Scale };

  struct Result {
    int bone = -1;
    Channel channel = Channel::Position;
    Vector3 vector;        // position or scale
    Quaternion rotation;
  };

  void Clear() { contributions_.clear(); }
  void AddVector(int bone, Channel channel, int layer, float weight, const Vector3& value);
  void AddRotation(int bone, int layer, float weight, const Quaternion& value);
  // One result per bone and channel that anything moved with a weight above 0.
  const std::vector<Result>& Blend();

 private:
  struct Contribution {
    int bone;
    Channel channel;
    int layer;
    int order;       // arrival order, so equal layers mix the same way every frame
    float weight;
    Vector3 vector;
    Quaternion rotation;
  };
  void BlendGroup(std::size_t begin, std::size_t end);

  std::vector<Contribution> contributions_;
  std::vector<Result> results_;
};

}  // namespace eng
