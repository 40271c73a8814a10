#pragma once
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace eng::detail {

// The library's copy of a mesh collider's triangles; the mesh shape reads them in place.
struct MeshData {
  std::vector<int> indices;
  std::vector<btScalar> vertices;  // x, y, z per vertex
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

}  // namespace eng::detail
