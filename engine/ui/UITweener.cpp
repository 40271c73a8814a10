/*
 * Advances a tween's factor once a frame, shapes it with the curve and hands the result to the
 * subclass through OnUpdate. Sample does the shaping for the running tween and for jumps to a
 * point, and it leaves the stored factor alone.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace eng {

void UITweener::SetTweenFactor(float factor) { factor_ = std::clamp(factor, 0.0f, 1.0f); }

// For example, 0.5 seconds gives 2 per second, or -2 when running backward.
float UITweener::AmountPerDelta() const { return (duration > 0.0f ? 1.0f / duration : 1000.0f) * direction_; }

void UITweener::Play(bool forward) {
  direction_ = forward ? 1.0f : -1.0f;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  factor_ = direction_ < 0.0f ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  OnUpdate(animationCurve.Evaluate(std::clamp(factor, 0.0f, 1.0f)), isFinished);
}

void UITweener::FinishIfInstant() {
  if (duration > 0.0f) return;
  // Applies the end value at once; onFinished does not run on this path.
  Sample(1.0f, true);
  SetEnabled(false);
}

void UITweener::OnFrame() {
  const Time& time = GetWorld().GetTime();
  const float delta = ignoreTimeScale ? time.RealDeltaTime() : time.DeltaTime();
  factor_ += AmountPerDelta() * delta;
  if (style == Style::Loop) {
    if (factor_ > 1.0f) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1.0f) {
      // Reflects the overshoot: 1.2 becomes 1 - 0.2 = 0.8, now heading down.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      direction_ = -direction_;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      direction_ = -direction_;
    }
  }
  // A run of `duration` seconds ends on the frame that reaches its end (sums of frame times
  // land a hair short of it).
  constexpr float kEndSlack = 1e-5f;
  const bool finished = style == Style::Once && (duration <= 0.0f || (direction_ > 0.0f && factor_ >= 1.0f - kEndSlack) ||
                                                 (direction_ < 0.0f && factor_ <= kEndSlack));
  if (!finished) {
    Sample(factor_, false);
    return;
  }
  factor_ = std::clamp(factor_, 0.0f, 1.0f);
  Sample(factor_, true);
  // Disabled before the list runs, so a callback that calls Play leaves the tween enabled.
  SetEnabled(false);
  onFinished.Invoke();
}

}  // namespace eng
