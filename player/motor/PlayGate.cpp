/*
 * Tells callers whether loading is done and whether the game clock is moving; a missing helper
 * counts as still loading.
 */
#include "player/motor/PlayGate.h"

#include "engine/core/World.h"
#include "framework/scene/PlayLoadingHelper.h"

namespace qJ {

bool PlayGate::LoadingFinished() {
  const mv::PlayLoadingHelper* helper = mv::PlayLoadingHelper::Existing();
  return helper && helper->IsLoadingFinished();
}

bool PlayGate::Running(const eng::World& world) {
  const eng::Time& time = world.GetTime();
  // The motor's desktop look divides by the time scale.
  return LoadingFinished() && time.TimeScale() > 0.0f && time.DeltaTime() > 0.0f;
}

}  // namespace qJ
