/*
 * Keeps the triangles unscaled and bakes the object's scale into a fresh copy whenever the shape
 * is asked for, so repeated scale changes never build up in the source vertices.
 */
#include "engine/physics/MeshCollider.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

void MeshCollider::SetMesh(TriangleMesh mesh) {
  vertices_ = std::move(mesh.vertices);
  indices_ = std::move(mesh.indices);
  // Comes after both arrays are replaced, so a rebuild never pairs new vertices with old indices.
  ShapeChanged();
}

ColliderShape MeshCollider::ScaledShape(const Vector3& scale) const {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices.reserve(vertices_.size());
  for (const Vector3& v : vertices_) mesh->vertices.push_back(Vector3::Scale(v, scale));
  mesh->indices = indices_;
  // An odd number of mirrored axes turns the triangles inside out; swap two corners back.
  if (scale.x * scale.y * scale.z < 0.0f) {
    // Scale (-1, 1, 1) has product -1, so corners 0 1 2 become 0 2 1. The loop bound leaves an
    // incomplete last triple alone.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
  }
  if (const std::string problem = mesh->Problem(); !problem.empty()) {
    Log::Error("MeshCollider on '", Owner().Name(), "': ", problem, "; it stays out of the world");
  }
  return ColliderShape::Mesh(std::move(mesh));
}

}  // namespace eng
