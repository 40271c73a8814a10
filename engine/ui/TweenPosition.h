#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the object's position: local to its parent, or in world space. It moves 3-D objects
// as well as widgets (with `ignoreTimeScale` off, on game time).
class TweenPosition : public ValueTween<Vector3> {
 public:
  bool worldSpace = false;

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenPosition::from).Field("to", &TweenPosition::to).Field("worldSpace", &TweenPosition::worldSpace);
  }

  Vector3 Value() const override;
  void SetValue(const Vector3& v) override;
  // From the current position to `position` over `duration` (see UITweener::Begin).
  static TweenPosition& Begin(SceneObject& object, float duration, const Vector3& position, bool worldSpace = false);
};

}  // namespace eng
