#pragma once
#include "engine/core/Component.h"

namespace qJ {

// The test level's desktop keys while the mission runs (the result screen's buttons take over
// after it): Enter shoots every soldier dead; Backspace kills the player; Escape (the back key)
// pauses and resumes, until the HUD has its pause button. The HUD's weapon
// buttons stand as keys too: Tab switches weapon, G takes a grenade in hand, Z steps the zoom.
// Nothing before the play loading has finished.
class TestLevelKeys : public eng::Component {
 public:
  static constexpr int kKillingDamage = 100000;
  static constexpr float kZoomSteps[] = {0.0f, 0.5f, 1.0f};  // the zoom slider's values, in turn

  template <class S>
  static void Describe(S&) {}

  // Every living soldier of the test level takes a killing damage call.
  static void KillSoldiers(eng::World& world);
  // The player takes a killing damage call: its death fails the mission with "PlayerDead".
  static void KillPlayer();
  // The switch-weapon button: refused while the hands reload or a grenade is pulled.
  static void SwitchWeapon();
  // The grenade button: only with a grenade left and while the hands do not reload.
  static void TakeGrenade(eng::World& world);
  // The zoom slider moved to its next step; the view keeps its width during a reload.
  void StepZoom();

 protected:
  void OnFrame() override;

 private:
  int zoomStep_ = 0;  // index into kZoomSteps
};

}  // namespace qJ
