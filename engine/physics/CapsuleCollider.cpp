/*
 * Keeps a capsule unscaled, reports each edit through ShapeChanged and scales it on request.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CapsuleCollider::SetCentre(const Vector3& centre) {
  centre_ = centre;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(const Vector3& scale) const {
  const float radius = Extent(radius_ * std::max(std::fabs(scale.x), std::fabs(scale.z)), "radius");
  // Radius 0.5 and height 2 under scale (3, 1, 1) give radius 1.5, and the height rises from 2 to
  // 3.
  const float height = std::max(Extent(height_ * scale.y, "height"), 2.0f * radius);
  return ColliderShape::Capsule(Offset(Vector3::Scale(centre_, scale), "centre"), radius, height);
}

}  // namespace eng
