#include "engine/physics/detail/QueryFilter.h"

#include <algorithm>

namespace eng::detail {

bool ContainsPoint(const ColliderRecord& record, const btVector3& worldPoint) {
  // A point this close to the surface counts as outside, so rays cast from a contact point
  // still see the surface they start on.
  constexpr btScalar kInset = 1e-4f;
  if (!record.object || record.shape.kind == ShapeKind::Mesh) return false;
  const btVector3 p = record.object->getWorldTransform().invXform(worldPoint) - record.shapeOffset;
  const ColliderShape& s = record.shape;
  switch (s.kind) {
    case ShapeKind::Box:
      return std::fabs(p.x()) < s.size.x * 0.5f - kInset && std::fabs(p.y()) < s.size.y * 0.5f - kInset &&
             std::fabs(p.z()) < s.size.z * 0.5f - kInset;
    case ShapeKind::Sphere:
      return s.radius > kInset && p.length2() < (s.radius - kInset) * (s.radius - kInset);
    case ShapeKind::Capsule: {
      const btScalar halfSegment = std::max(0.0f, s.height * 0.5f - s.radius);
      const btVector3 onAxis(0, std::clamp(p.y(), -halfSegment, halfSegment), 0);
      return s.radius > kInset && (p - onAxis).length2() < (s.radius - kInset) * (s.radius - kInset);
    }
    case ShapeKind::Mesh:
      return false;
  }
  return false;
}

}  // namespace eng::detail
