#pragma once
#include "engine/math/Vector3.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens an object's world position (widgets and 3-D objects alike).
class TweenWorldPosition : public eng::ValueTween<eng::Vector3> {
 public:
  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenWorldPosition::from).Field("to", &TweenWorldPosition::to);
  }

  eng::Vector3 Value() const override { return Owner().Position(); }
  void SetValue(const eng::Vector3& position) override { Owner().SetPosition(position); }

  // The object's tween (added when missing, switched on) from where it stands to `position`
  // over `duration` seconds; with a duration of 0 or less the object is there at once and the
  // tween is off.
  static TweenWorldPosition& Begin(eng::SceneObject& object, float duration,
                                   const eng::Vector3& position) {
    return BeginTo<TweenWorldPosition>(object, duration, position);
  }
};

}  // namespace mv::ui
