/*
 * Holds the stateless steps of a touch look. A caller adds MovedDelta to its own yaw and pitch
 * sums, limits them with ClampAngle, builds a rotation with Target and hands that to EaseTowards
 * on each update.
 */
#include "player/input/SmoothLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/debug/GlobalReference.h"

namespace qJ {

float SmoothLook::ClampAngle(float angle, float min, float max) {
  // With limits of -85 and 85, 370 becomes 10, while 100 stays 100 and is then cut to 85.
  return std::clamp(std::fmod(angle, 360.0f), min, max);
}

std::optional<eng::Vector2> SmoothLook::MovedDelta(const eng::Input* input, int index) {
  if (!input || index < 0 || index >= input->TouchCount()) return std::nullopt;
  const eng::Touch& touch = input->GetTouch(index);
  if (touch.phase != eng::TouchPhase::Moved) return std::nullopt;
  return touch.delta;
}

eng::Quaternion SmoothLook::Target(const eng::Quaternion& original, float yaw, float pitch) {
  return original * eng::Quaternion::AngleAxis(yaw, eng::Vector3::Up()) *
         eng::Quaternion::AngleAxis(pitch, eng::Vector3::Left());
}

void SmoothLook::EaseTowards(eng::SceneObject& pivot, const eng::Quaternion& target, float smoothSpeed,
                             const eng::Time& time) {
  // The time scale must not be zero here; callers check it first. A smoothSpeed of 0.5 at time
  // scale 1 covers half the remaining way in a 1/60 s frame.
  const float t = smoothSpeed * time.SmoothDeltaTime() * 60.0f / time.TimeScale();
  pivot.SetRotation(eng::Quaternion::Slerp(pivot.Rotation(), target, t));
  const eng::Vector3 e = pivot.EulerAngles();
  pivot.SetEulerAngles({e.x, e.y, 0.0f});
}

eng::Camera* SmoothLook::SceneCamera() {
  const GlobalReference* refs = GlobalReference::Instance();
  if (!refs || !refs->camScene) return nullptr;
  return refs->camScene->GetComponent<eng::Camera>();
}

}  // namespace qJ
