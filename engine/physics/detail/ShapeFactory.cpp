/*
 * Turns a ColliderShape into a Bullet collision shape. Sanitize edits the description in place,
 * and Build relies on the ranges it leaves, since Build checks no box, sphere or capsule sizes
 * itself. Meshes are instead validated while being built, and their triangle arrays go back
 * through the caller's MeshData pointer because the Bullet shape only points into them.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/FieldCheck.h"

namespace eng::detail {
namespace {

// Sizes below this collapse the library's shapes; flat boxes (UI hit areas) get this thickness.
constexpr float kMinExtent = 1e-4f;
// The library's default margin, shrunk for thin boxes so their corners stay square enough.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> BuildMesh(const ColliderShape& shape, std::unique_ptr<MeshData>& out,
                                            const char* caller) {
  const TriangleMesh* mesh = shape.mesh.get();
  const std::string problem = mesh ? mesh->Problem() : "no mesh data";
  if (!problem.empty()) {
    Log::Error(caller, ": mesh collider rejected (", problem, "); it stays out of the world");
    return nullptr;
  }
  // Bullet keeps raw pointers to these arrays instead of copying them, so the MeshData must
  // outlive the returned shape. Both arrays are filled before their addresses are taken, as later
  // growth could move them.
  auto data = std::make_unique<MeshData>();
  data->indices.assign(mesh->indices.begin(), mesh->indices.end());
  data->vertices.reserve(mesh->vertices.size() * 3);
  for (const Vector3& v : mesh->vertices) data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
  data->array = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(data->indices.size() / 3), data->indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh->vertices.size()), data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  auto built = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
  // Moving the pointer leaves the MeshData at its address, so the shape's references stay valid.
  out = std::move(data);
  return built;
}

}  // namespace

void ShapeFactory::Sanitize(ColliderShape& shape, const char* caller) {
  const ColliderShape defaults;
  shape.centre = FieldCheck::Finite(shape.centre, {}, caller, "centre");
  shape.size.x = FieldCheck::AtLeast(shape.size.x, kMinExtent, defaults.size.x, caller, "size.x");
  shape.size.y = FieldCheck::AtLeast(shape.size.y, kMinExtent, defaults.size.y, caller, "size.y");
  shape.size.z = FieldCheck::AtLeast(shape.size.z, kMinExtent, defaults.size.z, caller, "size.z");
  shape.radius = FieldCheck::AtLeast(shape.radius, kMinExtent, defaults.radius, caller, "radius");
  // Height spans both end caps, so it can't be less than twice the radius, which is why the radius
  // is repaired first. With radius 0.5 the least height is 1.0.
  if (shape.kind == ShapeKind::Capsule) {
    shape.height = FieldCheck::AtLeast(shape.height, 2.0f * shape.radius, 2.0f * shape.radius, caller, "height");
  }
}

std::unique_ptr<btCollisionShape> ShapeFactory::Build(const ColliderShape& shape, std::unique_ptr<MeshData>& mesh,
                                                      const char* caller) {
  mesh.reset();
  switch (shape.kind) {
    case ShapeKind::Box: {
      const btVector3 half = ToBt(shape.size) * 0.5f;
      auto box = std::make_unique<btBoxShape>(half);
      // Half the thinnest half extent caps the margin: a half extent of 0.01 gives 0.005, while
      // 0.5 would give 0.25 and so keeps 0.04.
      box->setMargin(std::min(kBoxMargin, std::min({half.x(), half.y(), half.z()}) * 0.5f));
      return box;
    }
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(shape.radius);
    case ShapeKind::Capsule:
      // Bullet wants the straight part without the caps: height 2 and radius 0.5 give 1.
      return std::make_unique<btCapsuleShape>(shape.radius, shape.height - 2.0f * shape.radius);
    case ShapeKind::Mesh:
      return BuildMesh(shape, mesh, caller);
  }
  return nullptr;
}

}  // namespace eng::detail
