/*
 * Holds a box unscaled and reports each edit through ShapeChanged; ScaledShape applies the
 * object's scale axis by axis, with Extent dropping the sign of a mirrored one.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

void BoxCollider::SetCentre(const Vector3& centre) {
  centre_ = centre;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(const Vector3& scale) const {
  const Vector3 size = Vector3::Scale(size_, scale);
  return ColliderShape::Box(Offset(Vector3::Scale(centre_, scale), "centre"),
                            {Extent(size.x, "size"), Extent(size.y, "size"), Extent(size.z, "size")});
}

}  // namespace eng
