#pragma once
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the height of the object's widget.
class TweenHeight : public ValueTween<int> {
 public:
  TweenHeight() {
    from = 100;
    to = 100;
  }

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenHeight::from).Field("to", &TweenHeight::to);
  }

  int Value() const override;
  void SetValue(const int& v) override;
  // From the current value to `height` over `duration` (see UITweener::Begin).
  static TweenHeight& Begin(SceneObject& object, float duration, int height);
};

}  // namespace eng
