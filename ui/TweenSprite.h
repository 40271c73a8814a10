#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace mv::ui {

// Swaps a sprite's picture half-way through the run: `from` for the first half, `to` from the
// middle on and always on the last step.
class TweenSprite : public eng::UITweener {
 public:
  eng::Handle<eng::UISprite> target;  // set in the layout
  std::string from;                   // sprite names in the target's atlas
  std::string to;

  template <class S>
  static void Describe(S& s) {
    eng::UITweener::Describe(s);
    s.Field("target", &TweenSprite::target)
        .Field("from", &TweenSprite::from)
        .Field("to", &TweenSprite::to);
  }

 protected:
  void OnUpdate(float factor, bool isFinished) override {
    if (target) target->SetSpriteName(!isFinished && factor < 0.5f ? from : to);
  }
};

}  // namespace mv::ui
