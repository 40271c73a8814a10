#pragma once
#include <string>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// The keys of one bone in a clip. Each channel is optional: an empty channel leaves that part of
// the bone's local transform alone. Keys are in time order; between keys positions and scales
// interpolate linearly and rotations by slerp; before the first and after the last key the end
// key holds.
struct BoneTrack {
  std::string bone;                             // slash path below the animated object; "" = the object
  std::vector<Keyframe<Vector3>> position;      // local position
  std::vector<Keyframe<Quaternion>> rotation;   // local rotation
  std::vector<Keyframe<Vector3>> scale;         // local scale

  bool HasPosition() const { return !position.empty(); }
  bool HasRotation() const { return !rotation.empty(); }
  bool HasScale() const { return !scale.empty(); }

  Vector3 SamplePosition(float time) const;
  Quaternion SampleRotation(float time) const;
  Vector3 SampleScale(float time) const;
};

}  // namespace eng
