/*
 * Captures the base size once, before the first write, because relativeSize afterwards holds the
 * tween's own output and would compound the factors.
 */
#include "ui/TweenStretchRelative.h"

namespace mv::ui {

void TweenStretchRelative::Capture() {
  if (captured_) return;
  captured_ = true;
  stretch = Owner().GetComponent<UIStretch>();
  if (stretch) origRelativeSize = stretch->relativeSize;
}

void TweenStretchRelative::SetValue(const eng::Vector2& factors) {
  Capture();
  result = factors;
  temp = {factors.x * origRelativeSize.x, factors.y * origRelativeSize.y};
  if (stretch) stretch->relativeSize = temp;
}

}  // namespace mv::ui
