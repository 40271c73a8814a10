#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

// Triangles of a static mesh collider. Each triangle's front faces the side from which its
// corners run clockwise (Vector3::Cross(b - a, c - a) points out of the front); rays hit fronts only.
struct TriangleMesh {
  std::vector<Vector3> vertices;   // owner-local positions
  std::vector<uint32_t> indices;   // three per triangle, into vertices

  // Why the mesh cannot be a collider ("field 'indices' points past the last vertex"), or empty.
  std::string Problem() const;
};

}  // namespace eng
