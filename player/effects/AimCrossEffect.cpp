/*
 * Drives the crosshair's size with a width tween and a height tween, and derives the shot spread
 * from the width tween. Fire restarts both tweens as a widening pulse, StopFire restarts them as a
 * single contraction to rest, and SnapValue puts the sprite at rest size at once. The limits come
 * from the sprite size stored at creation and the current weapon's factors, so OnCreate has to run
 * first; until then the methods that use the handles do nothing.
 */
#include "player/effects/AimCrossEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenWidth.h"
#include "engine/ui/UISprite.h"
#include "player/effects/GunFeel.h"

namespace qJ {
namespace {

int Truncate(float value) { return static_cast<int>(value); }

// One axis of a shot's widening: from the larger of the rest size and 0.9 of the current size.
int KickStart(int rest, int current) { return std::max(rest, Truncate(AimCrossEffect::kStartShrink * current)); }

template <class Tween>
void Restart(Tween& tween, int from, int to, float duration, eng::UITweener::Style style) {
  // The range is set before the reset, so the tween begins again from the new start size and not
  // from the previous shot's.
  tween.from = from;
  tween.to = to;
  tween.duration = duration;
  tween.style = style;
  tween.ResetToBeginning();
  tween.SetTweenFactor(0.0f);
  tween.SetEnabled(true);
}

}  // namespace

void AimCrossEffect::OnCreate() {
  SingletonBehaviour::OnCreate();
  eng::SceneObject& owner = Owner();
  uiSprite = owner.GetComponent<eng::UISprite>();
  tweenWidth = &owner.GetOrAddComponent<eng::TweenWidth>();
  tweenHeight = &owner.GetOrAddComponent<eng::TweenHeight>();
  owner.SetActive(true);
  // Both tweens stay off until Fire or StopFire enables them through Restart.
  tweenWidth->SetEnabled(false);
  tweenHeight->SetEnabled(false);
  // Without a sprite the stored sizes stay 0, and Fire and StopFire return early.
  if (uiSprite) {
    originWidth = uiSprite->Width();
    originHeight = uiSprite->Height();
  }
  SetStyleType(eng::UITweener::Style::PingPong);
  SetDuration(kDefaultDuration);
}

void AimCrossEffect::SnapValue() {
  if (!tweenWidth || !tweenHeight) return;
  tweenWidth->from = MinWidth();
  tweenHeight->from = MinHeight();
  tweenWidth->ResetToBeginning();
  tweenHeight->ResetToBeginning();
  if (uiSprite) uiSprite->SetDimensions(MinWidth(), MinHeight());
}

void AimCrossEffect::Fire() {
  if (!uiSprite || !tweenWidth || !tweenHeight) return;
  const GunFeel feel = GunFeel::Current(GetWorld());
  int fromW = KickStart(MinWidth(), uiSprite->Width());
  int fromH = KickStart(MinHeight(), uiSprite->Height());
  // One axis over the limit resets both. With rest 100 and maximum 105 the limit is 94.5, so a
  // start of 100 becomes 94, which leaves room to widen.
  if (fromW > kStartShrink * MaxWidth() || fromH > kStartShrink * MaxHeight()) {
    fromW = Truncate(kStartShrink * MaxWidth());
    fromH = Truncate(kStartShrink * MaxHeight());
  }
  // With rest 100, maximum 200, a current width of 150 and a step of 1.2, the pulse starts at 135
  // and goes to 162; a larger step would stop at 200.
  const int toW = Truncate(std::min(feel.aimCrossEnlargeOneStep * fromW, static_cast<float>(MaxWidth())));
  const int toH = Truncate(std::min(feel.aimCrossEnlargeOneStep * fromH, static_cast<float>(MaxHeight())));
  const float duration = feel.fireSpeed * 0.5f;
  uiSprite->SetDimensions(fromW, fromH);
  Restart(*tweenWidth, fromW, toW, duration, eng::UITweener::Style::PingPong);
  Restart(*tweenHeight, fromH, toH, duration, eng::UITweener::Style::PingPong);
}

void AimCrossEffect::StopFire() {
  if (!uiSprite || !tweenWidth || !tweenHeight) return;
  const GunFeel feel = GunFeel::Current(GetWorld());
  // Contraction starts from the size now shown, but never below rest: a width of 80 with rest 100
  // starts and ends at 100.
  const int fromW = std::max(uiSprite->Width(), MinWidth());
  const int fromH = std::max(uiSprite->Height(), MinHeight());
  // A pistol's single shots contract over twice as many shot intervals as a burst.
  const float duration = feel.fireSpeed * (feel.isPistol ? 14.0f : 7.0f);
  uiSprite->SetDimensions(fromW, fromH);
  Restart(*tweenWidth, fromW, MinWidth(), duration, eng::UITweener::Style::Once);
  Restart(*tweenHeight, fromH, MinHeight(), duration, eng::UITweener::Style::Once);
}

float AimCrossEffect::GetCurrentEnlarge() const {
  if (!tweenWidth) return 0.0f;
  const float range = static_cast<float>(MaxWidth() - MinWidth());
  // Equal (or swapped) rest and largest sizes leave no room to widen: no spread.
  if (range <= 0.0f) return 0.0f;
  const float from = static_cast<float>(tweenWidth->from);
  // Rebuilt from the tween, not read from the sprite; height plays no part. With rest 100, maximum
  // 200 and a tween from 135 to 162 at factor 0.5, the width is 148.5 and the ratio 0.485.
  const float width = from + tweenWidth->TweenFactor() * (static_cast<float>(tweenWidth->to) - from);
  return std::clamp((width - static_cast<float>(MinWidth())) / range, 0.0f, 1.0f);
}

void AimCrossEffect::SetDuration(float duration) {
  if (tweenWidth) tweenWidth->duration = duration;
  if (tweenHeight) tweenHeight->duration = duration;
}

void AimCrossEffect::SetStyleType(eng::UITweener::Style style) {
  if (tweenWidth) tweenWidth->style = style;
  if (tweenHeight) tweenHeight->style = style;
}

void AimCrossEffect::SetLockable(bool) {
  if (uiSprite) uiSprite->color = eng::Color::White();
}

// The factor is read on each call, so a weapon change takes effect without a refresh. It scales
// the stored size, not the current one, so repeated shots do not compound the limits.
int AimCrossEffect::MinWidth() const {
  return Truncate(GunFeel::Current(GetWorld()).aimCrossMinEnlargeFactor * originWidth);
}
int AimCrossEffect::MinHeight() const {
  return Truncate(GunFeel::Current(GetWorld()).aimCrossMinEnlargeFactor * originHeight);
}
int AimCrossEffect::MaxWidth() const {
  return Truncate(GunFeel::Current(GetWorld()).aimCrossMaxEnlargeFactor * originWidth);
}
int AimCrossEffect::MaxHeight() const {
  return Truncate(GunFeel::Current(GetWorld()).aimCrossMaxEnlargeFactor * originHeight);
}

}  // namespace qJ
