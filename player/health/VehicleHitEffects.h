#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class SceneObject;
}

namespace qJ {

class Health;

// The smoke and fire a vehicle shows as it is hit, by a hit counter: smoke on the hits counted
// 0, 5 and 10 (at most 3), two mid-health explosions on counts that are multiples of 4 once the
// points are at or below half, and the death explosion at 0. Every effect lives 30 s and is kept
// in the vehicle's effects.
struct VehicleHitEffects {
  // Where a vehicle's effects go.
  enum class Mount {
    Body,       // car: every effect under the car; the death explosion 1 unit above its origin
    Container,  // helicopter: smoke and explosions under its container, the death blast free
  };

  int injuredNum = 0;  // hits counted so far
  int smogNum = 0;     // smoke effects made, at most 3
  int exploreNum = 0;  // mid-health explosions made, at most 2

  // The effects of one hit at `hitPoint` on `vehicle`, whose effects hang on `mount`.
  void Apply(Health& vehicle, const eng::Vector3& hitPoint, const char* deathExplosion, eng::SceneObject& mount,
             Mount style);
};

}  // namespace qJ
