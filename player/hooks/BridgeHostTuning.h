#pragma once
#include "player/hooks/IHostTuning.h"

namespace qJ {

// The look tuning as the phone's host answers it through the bridge (its fixed fallbacks off
// the phone).
class BridgeHostTuning : public IHostTuning {
 public:
  // Makes this the world's tuning.
  static void Install(eng::World& world);

  float GetLerp(int level) const override;
  float GetAdapterScreen(float value, int width, int height) const override;
};

}  // namespace qJ
