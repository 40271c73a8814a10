/*
 * Runs a rotation in one of two ways: the base class's update on the Euler angles, or a quaternion
 * slerp written straight to the object, bypassing SetValue.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace eng {

Vector3 TweenRotation::Value() const { return worldSpace ? Owner().EulerAngles() : Owner().LocalEulerAngles(); }

void TweenRotation::SetValue(const Vector3& e) {
  if (worldSpace) Owner().SetEulerAngles(e);
  else Owner().SetLocalEulerAngles(e);
}

void TweenRotation::OnUpdate(float factor, bool isFinished) {
  if (!quaternionLerp) {
    // From 350 to 10 about one axis, this way passes 180 at the half, while the slerp turns only
    // 20 degrees.
    ValueTween<Vector3>::OnUpdate(factor, isFinished);
    return;
  }
  const Quaternion q = Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), factor);
  if (worldSpace) Owner().SetRotation(q);
  else Owner().SetLocalRotation(q);
}

TweenRotation& TweenRotation::Begin(SceneObject& object, float duration, const Vector3& eulerDegrees, bool worldSpace) {
  TweenRotation& t = Prepare<TweenRotation>(object, duration);
  // Set first because Value() reads it.
  t.worldSpace = worldSpace;
  t.from = t.Value();
  t.to = eulerDegrees;
  t.FinishIfInstant();
  return t;
}

}  // namespace eng
