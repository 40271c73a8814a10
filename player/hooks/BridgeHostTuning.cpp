/*
 * Forwards both look-tuning queries to the platform bridge; Install registers it under
 * IHostTuning, the type callers look it up by.
 */
#include "player/hooks/BridgeHostTuning.h"

#include <memory>

#include "engine/core/World.h"
#include "platform/bridge/BrumblePlatform.h"

namespace qJ {

void BridgeHostTuning::Install(eng::World& world) { world.SetService<IHostTuning>(std::make_shared<BridgeHostTuning>()); }

float BridgeHostTuning::GetLerp(int level) const { return BrumblePlatform::GetLerp(level); }

float BridgeHostTuning::GetAdapterScreen(float value, int width, int height) const {
  return BrumblePlatform::GetAdapterScreen(value, width, height);
}

}  // namespace qJ
