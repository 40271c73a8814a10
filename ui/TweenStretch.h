#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ValueTween.h"
#include "ui/UIStretch.h"

namespace mv::ui {

// Tweens the relative size of the object's stretch (shares of the screen or container).
class TweenStretch : public eng::ValueTween<eng::Vector2> {
 public:
  eng::Handle<UIStretch> stretch;  // on its own object, found at creation

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenStretch::from).Field("to", &TweenStretch::to);
  }

  // (0, 0) without a stretch.
  eng::Vector2 Value() const override { return stretch ? stretch->relativeSize : eng::Vector2{}; }
  void SetValue(const eng::Vector2& size) override {
    if (stretch) stretch->relativeSize = size;
  }

 protected:
  void OnCreate() override { stretch = Owner().GetComponent<UIStretch>(); }
};

}  // namespace mv::ui
