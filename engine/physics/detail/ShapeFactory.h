#pragma once
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/MeshData.h"

namespace eng::detail {

// Builds library shapes from our shape descriptions.
class ShapeFactory {
 public:
  // Repairs impossible values in place (negative sizes, a capsule shorter than its width),
  // logging each repair with the caller and the field's name.
  static void Sanitize(ColliderShape& shape, const char* caller);
  // The shape centred at its own origin; for meshes the triangles go to mesh. Null when a
  // mesh is unusable (logged with the reason).
  static std::unique_ptr<btCollisionShape> Build(const ColliderShape& shape, std::unique_ptr<MeshData>& mesh,
                                                 const char* caller);
};

}  // namespace eng::detail
