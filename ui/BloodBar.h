#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "player/seams/IBloodBar.h"

namespace eng {
class UISlider;
class UISprite;
}  // namespace eng

namespace mv::ui {

// A health bar on a slider of the same object: shown at each hit with current over total hit
// points, hidden again `showDuration` game seconds after the last hit and at once at 0. Hidden
// means scaled to nothing, not deactivated, so its marker keeps following its entity.
class BloodBar : public eng::Component, public qJ::IBloodBar {
 public:
  eng::Handle<eng::UISlider> slider;  // value = current / total
  eng::Vector3 originScale{1, 1, 1};  // the visible scale
  bool autoHide = true;               // hide showDuration after the last hit
  float showDuration = 3.0f;          // game seconds

  template <class S>
  static void Describe(S& s) {
    s.Field("autoHide", &BloodBar::autoHide).Field("showDuration", &BloodBar::showDuration);
  }

  void Hitted(int cur, int tot) override;
  void Hide() override;
  void SetShowDuration(float seconds) override { showDuration = seconds; }
  // The slider's fill sprite (the HUD colours it); none without one.
  eng::UISprite* GetForeSprite() const;
  bool IsShown() const;

 protected:
  void OnCreate() override;

 private:
  eng::Routine AutoHideC();
  std::optional<eng::RoutineId> autoHide_;  // the pending wait
};

}  // namespace mv::ui
