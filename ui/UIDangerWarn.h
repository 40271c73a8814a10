#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class TweenAlpha;
}

namespace mv::ui {

// The low-health warning of the play scene: a red overlay that pulses while the player's hit
// points are low, the low-health sound loop, and the HUD's med-kit blink. Placed on the HUD's
// page; the player's health decides when it is on.
class UIDangerWarn : public qJ::SingletonBehaviour<UIDangerWarn> {
 public:
  static constexpr float kPulseSeconds = 1.0f;  // real seconds from full to faint
  static constexpr float kPulseFaint = 0.2f;

  eng::Handle<eng::SceneObject> bgBlood;  // the red overlay
  eng::Handle<eng::TweenAlpha> tween;     // its pulse, added on the first frame
  std::function<void()> healthKitBlink;   // set by the HUD on each of its entries
  std::function<void()> healthKitStopBlink;

  template <class S>
  static void Describe(S& s) {
    s.Field("bgBlood", &UIDangerWarn::bgBlood);
  }

  // On at low health: the overlay pulses, the low-health loop plays, the med kit blinks.
  void SetBlood(bool isWarn);

 protected:
  void OnCreate() override;
};

}  // namespace mv::ui
