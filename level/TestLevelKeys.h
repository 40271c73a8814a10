#pragma once
#include "engine/core/Component.h"

namespace qJ {

// A level's desktop keys while the mission runs (the result screen's buttons take over after
// it): Enter destroys every enemy and crate of the level; Backspace kills the player; Escape (the
// back key) pauses and resumes, until the HUD has its pause button. The HUD's weapon buttons
// stand as keys too: Tab switches weapon, G takes a grenade in hand, Z steps the zoom, and F fires
// through the fire button's parts, which the keys' object carries. Nothing before the play
// loading has finished.
class TestLevelKeys : public eng::Component {
 public:
  static constexpr int kKillingDamage = 100000;
  static constexpr float kZoomSteps[] = {0.0f, 0.5f, 1.0f};  // the zoom slider's values, in turn
  static constexpr const char* kObjectName = "LevelKeys";
  static constexpr const char* kFireButtonName = "btn_fire";

  template <class S>
  static void Describe(S&) {}

  // The keys and the fire button's parts in the play scene, once (the level build calls it).
  static void Attach(eng::World& world);
  // Every living enemy and crate the level built takes a killing damage call.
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
