/*
 * Sums frame deltas and reports each completed interval.
 */
#include "framework/time/TimeAcc.h"

#include "engine/core/World.h"

namespace qJ {

bool TimeAcc::Update(float delta) {
  if (!active) return false;
  acc += delta;
  if (acc < duration) return false;
  // With a duration of 0.5, deltas of 0.4 and 0.3 fire once and drop 0.2.
  acc = 0.0f;
  if (oneShot) active = false;
  return true;
}

bool TimeAcc::Update() {
  eng::World* world = eng::World::Current();
  return Update(world ? world->GetTime().DeltaTime() : 0.0f);
}

}  // namespace qJ
