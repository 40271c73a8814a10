#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace eng {

// Where a ray met a collider component.
struct ColliderHit {
  Vector3 point;                  // world position of the hit
  Vector3 normal;                 // unit surface normal, facing the ray
  float distance = 0.0f;          // from the ray's origin, world units
  Handle<Collider> collider;      // the collider met (empty for colliders made on the raw service)
  Handle<SceneObject> object;     // its object: tag, layer, receivers, root
};

}  // namespace eng
