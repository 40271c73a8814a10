#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace mv::ui {

// Cross-fades two sprite lists back and forth: the first list at the current alpha, the second
// at its complement (a blinking pair of icons).
class TweenAlphas : public eng::UITweener {
 public:
  std::vector<eng::Handle<eng::UISprite>> alpha1;  // at `alpha`
  std::vector<eng::Handle<eng::UISprite>> alpha2;  // at 1 - `alpha`
  float from = 1.0f;
  float to = 0.0f;
  float alpha = 0.0f;  // current
  float dur = 0.9f;    // seconds of one way, taken as the duration at creation

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("alpha1", &TweenAlphas::alpha1).Field("alpha2", &TweenAlphas::alpha2);
    s.Field("from", &TweenAlphas::from)
        .Field("to", &TweenAlphas::to)
        .Field("dur", &TweenAlphas::dur);
  }

 protected:
  void OnCreate() override;
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace mv::ui
