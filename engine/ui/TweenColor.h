#pragma once
#include "engine/math/Color.h"
#include "engine/ui/ValueTween.h"

namespace eng {

// Tweens the colour of the object's widget.
class TweenColor : public ValueTween<Color> {
 public:
  TweenColor() {
    from = Color::White();
    to = Color::White();
  }

  template <class S>
  static void Describe(S& s) {
    UITweener::Describe(s);
    s.Field("from", &TweenColor::from).Field("to", &TweenColor::to);
  }

  Color Value() const override;
  void SetValue(const Color& v) override;
  // From the current value to `color` over `duration` (see UITweener::Begin).
  static TweenColor& Begin(SceneObject& object, float duration, const Color& color);
};

}  // namespace eng
