#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

// Where an owner of a physics object stands in the world.
struct PhysicsPose {
  Vector3 position;     // world units
  Quaternion rotation;  // world rotation
};

}  // namespace eng
