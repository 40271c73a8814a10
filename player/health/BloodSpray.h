#pragma once
#include "engine/core/Routine.h"

namespace eng {
class Component;
}

namespace qJ {

struct HitParam;

// The blood spray of a hit soldier or hostage: the pooled "Texiao/FX_Bloodshot_04" at the hit
// point for half a second, its particles started two frames later (once the pool has placed it).
class BloodSpray {
 public:
  static constexpr float kDuration = 0.5f;  // seconds before the spray goes back to its pool

  // Sprays at the hit point; the particle routine runs on `host`. `intoContainer` parents the
  // spray to the temporary-objects container.
  static void Spray(eng::Component& host, const HitParam& parm, bool intoContainer);
};

}  // namespace qJ
