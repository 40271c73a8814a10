#pragma once
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace eng {
class Camera;
class Input;
class SceneObject;
class Time;
}  // namespace eng

namespace qJ {

// The phone look shared by the motor and SmoothMouseLook: yaw and pitch summed from a finger's
// moves (scaled by the scene camera's field of view), clamped, and a pivot eased toward the
// rotation they give with its roll kept at zero.
class SmoothLook {
 public:
  static constexpr float kPerFovDegree = 0.0167f;   // look degrees per pixel and degree of view

  // The remainder of angle / 360 (sign kept), clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);
  // The finger's pixel move this frame when the touch at index is in its moved phase.
  static std::optional<eng::Vector2> MovedDelta(const eng::Input* input, int index);
  // original × yaw degrees about up × pitch degrees about the negative right axis.
  static eng::Quaternion Target(const eng::Quaternion& original, float yaw, float pitch);
  // Slerps the object's world rotation toward target by smoothSpeed per 1/60 s of smoothed
  // unscaled time, then zeroes its roll.
  static void EaseTowards(eng::SceneObject& pivot, const eng::Quaternion& target, float smoothSpeed,
                          const eng::Time& time);
  // The scene camera the player looks through (GlobalReference camScene), if any.
  static eng::Camera* SceneCamera();
};

}  // namespace qJ
