#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// One wheel under a rigid body. The wheel hangs straight down the body's -Y from its mount
// point and rolls along the body's +Z.
struct WheelSettings {
  Vector3 mount;                    // top of the suspension, owner-local
  float radius = 0.5f;
  float suspensionDistance = 0.3f;  // longest stretch of the suspension below the mount
  float spring = 35000.0f;          // suspension stiffness, newtons per metre
  float damper = 4500.0f;           // suspension damping, newton-seconds per metre
  float frictionSlip = 10.5f;       // grip: the largest friction impulse per unit of load
  float rollInfluence = 0.1f;       // 0..1: how much side forces roll the body
};

}  // namespace eng
