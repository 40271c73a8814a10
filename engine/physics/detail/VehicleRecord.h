#pragma once
#include <memory>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/detail/WheelRaycaster.h"

namespace eng::detail {

// The raycast vehicle under a body with wheels; wheel i of the vehicle is wheels[i].
struct VehicleRecord {
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<WheelHandle> wheels;
  bool inWorld = false;
};

}  // namespace eng::detail
