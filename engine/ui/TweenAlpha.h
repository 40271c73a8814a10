#pragma once
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the alpha of the object's widget, or else of its panel.
class TweenAlpha : public ValueTween<float> {
 public:
  TweenAlpha() {
    from = 1.0f;
    to = 1.0f;
  }

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
  }

  float Value() const override;
  void SetValue(const float& v) override;
  // From the current value to `alpha` over `duration` (see UITweener::Begin).
  static TweenAlpha& Begin(SceneObject& object, float duration, float alpha);
};

}  // namespace eng
