#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandle.h"

namespace eng {

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;            // world position of the hit
  Vector3 normal;           // unit surface normal, facing the ray
  float distance = 0.0f;    // from the ray's origin, world units
  ColliderHandle collider;
  uint64_t userValue = 0;   // the collider's user value
};

}  // namespace eng
