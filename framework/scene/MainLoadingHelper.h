#pragma once
#include "framework/scene/BaseLoadingHelper.h"

namespace mv {

// The menu scene's loading steps: the debug switches, what later parts add (tuning values,
// tables, controller, scenery), then eight waits of 0.1 s. Its finishing action opens the first
// menu screen that the "Main" scene parameter asks for.
class MainLoadingHelper : public BaseLoadingHelper<MainLoadingHelper> {
 public:
  static constexpr int kClosingWaits = 8;
  static constexpr float kClosingWait = 0.1f;  // game seconds each

  eng::Routine PreLoad() override;
  void OnFinished() override;
};

}  // namespace mv
