#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the object's local scale.
class TweenScale : public ValueTween<Vector3> {
 public:
  TweenScale() {
    from = Vector3::One();
    to = Vector3::One();
  }

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenScale::from).Field("to", &TweenScale::to);
  }

  Vector3 Value() const override;
  void SetValue(const Vector3& v) override;
  // From the current value to `scale` over `duration` (see UITweener::Begin).
  static TweenScale& Begin(SceneObject& object, float duration, const Vector3& scale);
};

}  // namespace eng
