/*
 * Tests a mesh in a fixed order and returns the first problem found as text.
 */
#include "engine/physics/TriangleMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::string TriangleMesh::Problem() const {
  if (vertices.empty()) return "field 'vertices' is empty";
  // The emptiness test is needed because 0 % 3 is 0; seven indices fail with remainder 1.
  if (indices.empty() || indices.size() % 3 != 0) return "field 'indices' is not a whole number of triangles";
  if (std::any_of(indices.begin(), indices.end(), [&](uint32_t i) { return i >= vertices.size(); }))
    return "field 'indices' points past the last vertex";
  if (std::any_of(vertices.begin(), vertices.end(),
                  [](const Vector3& v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); }))
    return "field 'vertices' holds a non-finite number";
  return {};
}

}  // namespace eng
