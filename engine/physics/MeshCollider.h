#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace eng {

// Static triangles in the object's frame (props, crates, level geometry). Rays hit the front
// faces only (see TriangleMesh); a mirrored scale flips the triangles so fronts stay fronts.
// A mesh cannot be a dynamic body: under a Rigidbody it stays kinematic.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  // With its triangles from the start (added at run time: the collider is built once, whole).
  explicit MeshCollider(TriangleMesh mesh)
      : vertices_(std::move(mesh.vertices)), indices_(std::move(mesh.indices)) {}

  const std::vector<Vector3>& Vertices() const { return vertices_; }   // object-local, unscaled
  const std::vector<uint32_t>& Indices() const { return indices_; }    // three per triangle
  // Replaces the triangles (a render mesh's, say) and rebuilds the collider.
  void SetMesh(TriangleMesh mesh);

  template <class S>
  static void Describe(S& s) {
    DescribeCollider(s);
    s.Field("vertices", &MeshCollider::vertices_).Field("indices", &MeshCollider::indices_);
  }

 protected:
  ColliderShape ScaledShape(const Vector3& scale) const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace eng
