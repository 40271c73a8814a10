#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

class NavMesh;

// Detour's own path query on a mesh, with none of our handling: the yardstick the benchmarks
// hold NavMesh::FindPath against.
class NavBaseline {
 public:
  // Nearest polygons, the polygon path and its straight corners; the number of corners.
  static int NativePath(const NavMesh& mesh, const Vector3& from, const Vector3& to,
                        std::vector<float>& corners);
};

}  // namespace eng
