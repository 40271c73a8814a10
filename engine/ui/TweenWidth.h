#pragma once
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the width of the object's widget.
class TweenWidth : public ValueTween<int> {
 public:
  TweenWidth() {
    from = 100;
    to = 100;
  }

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenWidth::from).Field("to", &TweenWidth::to);
  }

  int Value() const override;
  void SetValue(const int& v) override;
  // From the current value to `width` over `duration` (see UITweener::Begin).
  static TweenWidth& Begin(SceneObject& object, float duration, int width);
};

}  // namespace eng
