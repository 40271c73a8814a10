#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ValueTween.h"
#include "ui/UIStretch.h"

namespace mv::ui {

// Tweens the relative size of the object's stretch as a multiple of the size it had when the
// tween first ran, so a layout can size the widget freely and the tween only swells it.
class TweenStretchRelative : public eng::ValueTween<eng::Vector2> {
 public:
  eng::Handle<UIStretch> stretch;       // on its own object, found on the first step
  eng::Vector2 origRelativeSize{1, 1};  // the stretch's relative size on the first step
  eng::Vector2 result{1, 1};            // the last factor pair
  eng::Vector2 temp{1, 1};              // the last size written

  TweenStretchRelative() {
    from = {1, 1};
    to = {1, 1};
  }

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenStretchRelative::from).Field("to", &TweenStretchRelative::to);
  }

  // The factor pair last applied.
  eng::Vector2 Value() const override { return result; }
  void SetValue(const eng::Vector2& factors) override;

 protected:
  void OnFirstFrame() override { Capture(); }

 private:
  // Takes the stretch and its size once, on whichever comes first: a frame or a step.
  void Capture();
  bool captured_ = false;
};

}  // namespace mv::ui
