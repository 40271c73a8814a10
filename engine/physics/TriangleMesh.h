#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

// Triangles of a static mesh collider. Each triangle's front faces the side from which its
// corners run clockwise (Vector3::Cross(b - a, c - a) points out of the front); rays hit fronts only.
struct TriangleMesh {
  std::vector<Vector3> vertices;   // owner-local positions
  std::vector<uint32_t> indices;   // three per triangle, into vertices
};

}  // namespace eng
