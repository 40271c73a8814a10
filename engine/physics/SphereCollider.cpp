/*
 * Stores a local centre and radius and signals ShapeChanged after each edit.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::SetCentre(const Vector3& centre) {
  centre_ = centre;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(const Vector3& scale) const {
  // Absolute values keep a mirrored scale from shrinking the sphere: (1, -3, 2) turns radius 0.5
  // into 1.5.
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return ColliderShape::Sphere(Offset(Vector3::Scale(centre_, scale), "centre"), Extent(radius_ * largest, "radius"));
}

}  // namespace eng
