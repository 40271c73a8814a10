#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/detail/VehicleRecord.h"

namespace eng::detail {

// The rigid-body side of a collider.
struct BodyData {
  BodyHandle handle;
  BodySettings settings;
  Vector3 centreOfMass;             // owner-local
  bool customCentre = false;        // false: follows the shape's centre
  Vector3 pendingAngularAcceleration;  // rad/s², applied at the next step
  std::unique_ptr<VehicleRecord> vehicle;  // when wheels hang under the body
};

}  // namespace eng::detail
