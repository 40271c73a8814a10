#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the object's rotation between two sets of Euler angles (degrees): angle by angle, or
// along the shortest arc between the two orientations with `quaternionLerp`. Local to the parent
// or in world space; moves 3-D objects as well as widgets.
class TweenRotation : public ValueTween<Vector3> {
 public:
  bool quaternionLerp = false;
  bool worldSpace = false;

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenRotation::from).Field("to", &TweenRotation::to);
    s.Field("quaternionLerp", &TweenRotation::quaternionLerp).Field("worldSpace", &TweenRotation::worldSpace);
  }

  // Euler angles of the current rotation, in [0, 360).
  Vector3 Value() const override;
  void SetValue(const Vector3& eulerDegrees) override;
  // From the current rotation to `eulerDegrees` over `duration` (see UITweener::Begin).
  static TweenRotation& Begin(SceneObject& object, float duration, const Vector3& eulerDegrees, bool worldSpace = false);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace eng
