#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens the relative offset of the object's anchor (fractions of the screen or container).
class TweenAnchor : public eng::ValueTween<eng::Vector2> {
 public:
  eng::Handle<eng::UIAnchor> anchor;  // on its own object, found at creation

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenAnchor::from).Field("to", &TweenAnchor::to);
  }

  // (0, 0) without an anchor.
  eng::Vector2 Value() const override { return anchor ? anchor->relativeOffset : eng::Vector2{}; }
  void SetValue(const eng::Vector2& offset) override {
    if (anchor) anchor->relativeOffset = offset;
  }

 protected:
  void OnCreate() override { anchor = Owner().GetComponent<eng::UIAnchor>(); }
};

}  // namespace mv::ui
