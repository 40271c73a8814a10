#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Collider;
struct ColliderShape;
class SceneObject;
class World;

// The triangles a navmesh is built from, in world space. Each triangle's front is the side from
// which its corners run clockwise (the engine's winding, as meshes and mesh colliders use it):
// a floor whose front faces up is walkable, everything else blocks.
class NavGeometry {
 public:
  // The static colliders of the world's active objects on the layers of `layerMask`: enabled,
  // not triggers, not character controllers and not riding a dynamic rigid body (those move).
  // Spheres and capsules enter as the eight-sided prisms around them.
  static NavGeometry FromColliders(const World& world, uint32_t layerMask);
  // The same, only of the root and the objects below it (a placed map).
  static NavGeometry FromColliders(const SceneObject& root, uint32_t layerMask);

  void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
  // A shape placed at a pose, as a collider's shape is (sizes already scaled).
  void AddShape(const ColliderShape& shape, const Vector3& position, const Quaternion& rotation);
  // An axis-aligned box, handy for tests and tools.
  void AddBox(const Vector3& centre, const Vector3& size);

  const std::vector<float>& Vertices() const { return vertices_; }  // x, y, z per vertex
  const std::vector<int>& Indices() const { return indices_; }      // three per triangle
  std::size_t TriangleCount() const { return indices_.size() / 3; }
  bool Empty() const { return indices_.empty(); }

 private:
  void AddCollider(const Collider& collider, uint32_t layerMask);
  int AddVertex(const Vector3& v);
  void AddPrism(const Vector3& centre, const Quaternion& rotation, float radius, float height);

  std::vector<float> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
