#pragma once
#include "framework/scene/BaseLoadingHelper.h"

namespace mv {

// The play scene's loading steps: the debug switches, what later parts add (configuration, the
// level build, sounds), the pool warm-ups, the player's ready step, then eight waits of 0.1 s.
// Loading counts as finished only after play has started.
class PlayLoadingHelper : public BaseLoadingHelper<PlayLoadingHelper> {
 public:
  static constexpr int kClosingWaits = 8;
  static constexpr float kClosingWait = 0.1f;    // game seconds each
  static constexpr float kWarmUpDuration = 0.5f; // game seconds a warm-up object stays out

  eng::Routine PreLoad() override;
  void OnFinished() override;

 private:
  void AddPoolWarmUps(bool goodPhone);
};

}  // namespace mv
