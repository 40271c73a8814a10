#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace eng {

// Where a wheel collider touches the ground, as of the last physics step.
struct WheelGroundHit {
  Vector3 point;              // world contact point
  Vector3 normal;             // ground normal
  float sidewaysSlip = 0.0f;  // ground speed across the wheel, units/s (+ = the wheel's right)
  float force = 0.0f;         // suspension force, newtons
  Handle<Collider> collider;  // what the wheel stands on
};

}  // namespace eng
