#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandle.h"

namespace eng {

// Where a wheel touches the ground, as of the last step.
struct WheelHit {
  Vector3 point;              // world contact point
  Vector3 normal;             // ground normal
  float sidewaysSlip = 0.0f;  // ground speed across the wheel at the contact, units/s (+ = wheel's right)
  float force = 0.0f;         // suspension force, newtons
  ColliderHandle collider;    // what the wheel stands on
  uint64_t userValue = 0;
};

}  // namespace eng
