/*
 * Implements the wait by polling the world's frame clock: a start of 10.0 and a time of 2 end it
 * in the first frame at 12.0 or later.
 */
#include "framework/routine/WaitForRealSeconds.h"

#include <memory>

#include "engine/core/World.h"

namespace qJ {
namespace {

double FrameRealTime() {
  eng::World* world = eng::World::Current();
  return world ? world->GetTime().FrameRealTime() : 0.0;
}

eng::Routine RealTimeWaitC(float time) {
  const double start = FrameRealTime();
  while (FrameRealTime() < start + time) co_yield nullptr;
}

}  // namespace

CustomRoutine WaitForRealSeconds::Of(float seconds) { return std::make_shared<WaitForRealSeconds>(seconds); }

eng::Routine WaitForRealSeconds::RoutineMethod() { return RealTimeWaitC(time); }

}  // namespace qJ
