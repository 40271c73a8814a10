#pragma once
#include "engine/physics/BodyConstraints.h"

namespace eng {

// A rigid body's tunables; each also has a setter on BodySet.
struct BodySettings {
  float mass = 1.0f;                 // kilograms, > 0
  float drag = 0.0f;                 // linear: each step v *= 1 / (1 + drag * dt)
  float angularDrag = 0.05f;         // the same for the spin
  float maxAngularVelocity = 7.0f;   // rad/s, the spin is clamped to it
  bool useGravity = true;
  bool kinematic = false;            // moved only by SetPose; pushes others, is not pushed
  BodyConstraints constraints = BodyConstraints::None;
};

}  // namespace eng
