#pragma once
#include "engine/core/Component.h"

namespace qJ {

// The test level's desktop keys, until the play screens and the weapons exist: Enter shoots
// every soldier dead while the mission runs and continues to the menus from the result;
// Backspace kills the player; R retries a lost level; Escape (the back key) pauses and
// resumes. Nothing before the play loading has finished.
class TestLevelKeys : public eng::Component {
 public:
  static constexpr int kKillingDamage = 100000;

  template <class S>
  static void Describe(S&) {}

  // Every living soldier of the test level takes a killing damage call.
  static void KillSoldiers(eng::World& world);
  // The player takes a killing damage call: its death fails the mission with "PlayerDead".
  static void KillPlayer();

 protected:
  void OnFrame() override;

 private:
  bool paused_ = false;
};

}  // namespace qJ
