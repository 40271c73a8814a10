#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// A triangle mesh on the CPU, before it is handed to a renderer. Triangles wind clockwise
// seen from their front (the side their normals face), as the world is left-handed.
struct MeshData {
  std::vector<Vector3> positions;        // local space
  std::vector<Vector3> normals;          // one per position, unit length
  std::vector<Vector2> uvs;              // one per position, bottom-left origin
  std::vector<std::uint32_t> indices;    // three per triangle

  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Area-weighted vertex normals from the triangles (replaces any there are).
  void RecalculateNormals();
  // Empty when the mesh is usable; otherwise what is wrong with it, naming the field.
  std::string Problem() const;
};

}  // namespace eng
