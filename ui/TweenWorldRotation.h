#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens an object's world rotation along the shortest arc between two orientations given as
// Euler angles in degrees.
class TweenWorldRotation : public eng::ValueTween<eng::Vector3> {
 public:
  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenWorldRotation::from).Field("to", &TweenWorldRotation::to);
  }

  eng::Vector3 Value() const override { return Owner().EulerAngles(); }
  void SetValue(const eng::Vector3& eulerDegrees) override { Owner().SetEulerAngles(eulerDegrees); }

  // As TweenWorldPosition::Begin, from the current world rotation to the Euler angles.
  static TweenWorldRotation& Begin(eng::SceneObject& object, float duration,
                                   const eng::Vector3& eulerDegrees) {
    return BeginTo<TweenWorldRotation>(object, duration, eulerDegrees);
  }

 protected:
  void OnUpdate(float factor, bool) override {
    Owner().SetRotation(
        eng::Quaternion::Slerp(eng::Quaternion::Euler(from), eng::Quaternion::Euler(to), factor));
  }
};

}  // namespace mv::ui
