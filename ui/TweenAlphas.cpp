/*
 * Mixes one alpha per step and gives the second list its complement: when the first gets 0.3, the
 * second gets 0.7.
 */
#include "ui/TweenAlphas.h"

#include "engine/ui/TweenMix.h"

namespace mv::ui {

void TweenAlphas::OnCreate() {
  style = Style::PingPong;
  duration = dur;
}

void TweenAlphas::OnUpdate(float factor, bool) {
  alpha = eng::TweenMix(from, to, factor);
  for (const auto& sprite : alpha1)
    if (sprite) sprite->SetAlpha(alpha);
  for (const auto& sprite : alpha2)
    if (sprite) sprite->SetAlpha(1.0f - alpha);
}

}  // namespace mv::ui
