#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UITweener.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class TweenHeight;
class TweenWidth;
class UISprite;
}  // namespace eng

namespace qJ {

class GunParm;

// Widens the crosshair sprite with every shot and lets it contract when the burst ends; its
// current widening is the spread ratio of the hitscan shot. Sits on the crosshair sprite.
class AimCrossEffect : public SingletonBehaviour<AimCrossEffect> {
 public:
  static constexpr float kStartShrink = 0.9f;    // a kick starts from this share of the current size
  static constexpr float kDefaultDuration = 0.05f;

  eng::Handle<eng::TweenWidth> tweenWidth;    // width pulse, added when missing
  eng::Handle<eng::TweenHeight> tweenHeight;  // height pulse, added when missing
  eng::Handle<eng::UISprite> uiSprite;        // the crosshair sprite
  int originWidth = 0;                        // sprite size at creation, pixels
  int originHeight = 0;

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnCreate() override;

 public:
  // Rest size for both tweens, reset to their beginning (load and every weapon mount).
  void LoadFinished() { SnapValue(); }
  void SnapValue();
  // One shot's widening.
  void Fire();
  // Contraction at the end of a burst.
  void StopFire();
  // The spread ratio in 0..1: how far the width the tween stands at is between rest and maximum.
  float GetCurrentEnlarge() const;
  void SetDuration(float duration);
  void SetStyleType(eng::UITweener::Style style);
  // Sets the sprite white whatever the argument.
  void SetLockable(bool isLock);
  void SetMinScale(float) {}

  // Sizes from the current weapon's factors, pixels (truncated).
  int MinWidth() const;
  int MinHeight() const;
  int MaxWidth() const;
  int MaxHeight() const;
};

}  // namespace qJ
