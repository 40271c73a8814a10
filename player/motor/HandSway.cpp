/*
 * Keeps a target tilt for the hands' holder and steps the holder toward it. Swing pushes the
 * target within limits around the rest angles, and Ease, meant to run once a frame, first closes
 * in on the target and then draws both holder and target back to rest.
 */
#include "player/motor/HandSway.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace qJ {

void HandSway::Attach(eng::SceneObject* holder) {
  rotateHand = eng::Handle<eng::SceneObject>(holder);
  originHandRotation = targetHandRotation = holder ? holder->LocalEulerAngles() : eng::Vector3{};
}

void HandSway::Swing(eng::Vector2 delta) {
  // A drag of (30, 80) gives cx = 0.6 and cy = 1, so only pitch changes, by one degree.
  const float cx = std::clamp(delta.x / kDragPerTilt, -1.0f, 1.0f);
  const float cy = std::clamp(delta.y / kDragPerTilt, -1.0f, 1.0f);
  const eng::Vector3& o = originHandRotation;
  if (std::fabs(cy) > std::fabs(cx)) {
    targetHandRotation.x = std::clamp(targetHandRotation.x - cy, o.x - kMaxTilt, o.x + kMaxTilt);
  } else {
    targetHandRotation.y = std::clamp(targetHandRotation.y + cx, o.y - kMaxTilt, o.y + kMaxTilt);
  }
}

eng::Vector3 HandSway::AnglesNear(const eng::Vector3& reference) const {
  // Euler angles read back in [0, 360): a rest of 0 and a tilt of -1 must not ease through 180.
  const eng::Vector3 e = rotateHand->LocalEulerAngles();
  // With a reference of 0 and a reading of 359, the difference is -1 and the result -1.
  return {reference.x + eng::math::DeltaAngle(reference.x, e.x), reference.y + eng::math::DeltaAngle(reference.y, e.y),
          reference.z + eng::math::DeltaAngle(reference.z, e.z)};
}

void HandSway::Ease() {
  if (!rotateHand) return;
  const eng::Vector3 toTarget = eng::Vector3::Lerp(AnglesNear(targetHandRotation), targetHandRotation, kEaseToTarget);
  if (eng::Vector3::Distance(toTarget, targetHandRotation) > kArrived) {
    rotateHand->SetLocalEulerAngles(toTarget);
    return;
  }
  const eng::Vector3 toRest = eng::Vector3::Lerp(AnglesNear(originHandRotation), originHandRotation, kEaseToRest);
  rotateHand->SetLocalEulerAngles(toRest);
  // The target moves along with the holder; left at the tilt, it would pull the hands out again on
  // the next frame.
  targetHandRotation = toRest;
}

}  // namespace qJ
