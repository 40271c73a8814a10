#pragma once
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/WheelSettings.h"

namespace eng::detail {

// A wheel's settings, driving inputs and what the last step measured.
struct WheelRecord {
  WheelHandle handle;
  BodyHandle body;
  WheelSettings settings;
  float motorTorque = 0.0f;   // N·m
  float brakeTorque = 0.0f;   // N·m
  float steerAngle = 0.0f;    // degrees
  float rpm = 0.0f;
  float lastRotation = 0.0f;  // radians rolled, as of the last step
};

}  // namespace eng::detail
