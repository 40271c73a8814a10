#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/ValueTween.h"

namespace mv::ui {

// Tweens a filled sprite's fill amount (a bar or a radial timer).
class TweenProgress : public eng::ValueTween<float> {
 public:
  eng::Handle<eng::UISprite> sprite;  // on its own object, found at creation

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("from", &TweenProgress::from).Field("to", &TweenProgress::to);
  }

  // 0 without a sprite.
  float Value() const override { return sprite ? sprite->FillAmount() : 0.0f; }
  void SetValue(const float& amount) override {
    if (sprite) sprite->SetFillAmount(amount);
  }

 protected:
  void OnCreate() override { sprite = Owner().GetComponent<eng::UISprite>(); }
};

}  // namespace mv::ui
