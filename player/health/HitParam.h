#pragma once
#include "engine/physics/ColliderHit.h"

namespace qJ {

// What travels with a damage call: where the damaging ray met the target and whether the
// player caused it. Calls without one (enemy fire on the player, explosions) pass none, and an
// absent record counts as not from the player.
struct HitParam {
  eng::ColliderHit hit;      // the ray's hit, copied whole; empty when no ray was cast
  bool isFromPlayer = true;  // the player caused the hit

  HitParam() = default;
  explicit HitParam(const eng::ColliderHit& rayHit) : hit(rayHit) {}

  static bool FromPlayer(const HitParam* parm) { return parm && parm->isFromPlayer; }
  // The hit point, or `fallback` without a record.
  static eng::Vector3 PointOr(const HitParam* parm, const eng::Vector3& fallback) {
    return parm ? parm->hit.point : fallback;
  }
};

}  // namespace qJ
