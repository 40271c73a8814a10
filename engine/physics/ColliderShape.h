#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/physics/TriangleMesh.h"

namespace eng {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// The geometry of a collider in its owner's local frame. Scale is not applied by the world:
// the caller bakes the owner's scale into sizes.
struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vector3 centre;                             // local offset of the shape's middle (not for meshes)
  Vector3 size{1, 1, 1};                      // box: full edge lengths
  float radius = 0.5f;                        // sphere and capsule
  float height = 2.0f;                        // capsule: tip to tip along local Y, at least 2 x radius
  std::shared_ptr<const TriangleMesh> mesh;   // mesh: shared, read-only triangles

  static ColliderShape Box(const Vector3& centre, const Vector3& size);
  static ColliderShape Sphere(const Vector3& centre, float radius);
  static ColliderShape Capsule(const Vector3& centre, float radius, float height);
  static ColliderShape Mesh(std::shared_ptr<const TriangleMesh> mesh);
};

inline ColliderShape ColliderShape::Box(const Vector3& centre, const Vector3& size) {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.centre = centre;
  s.size = size;
  return s;
}
inline ColliderShape ColliderShape::Sphere(const Vector3& centre, float radius) {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.centre = centre;
  s.radius = radius;
  return s;
}
inline ColliderShape ColliderShape::Capsule(const Vector3& centre, float radius, float height) {
  ColliderShape s;
  s.kind = ShapeKind::Capsule;
  s.centre = centre;
  s.radius = radius;
  s.height = height;
  return s;
}
inline ColliderShape ColliderShape::Mesh(std::shared_ptr<const TriangleMesh> mesh) {
  ColliderShape s;
  s.kind = ShapeKind::Mesh;
  s.mesh = std::move(mesh);
  return s;
}

}  // namespace eng
