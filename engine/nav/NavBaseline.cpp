/*
 * Runs Detour's path steps back to back: snap both ends, search the polygon corridor, pull it
 * straight. Query, filter and snap box come from the mesh itself.
 */
#include "engine/nav/NavBaseline.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/DetourMesh.h"

namespace eng {

int NavBaseline::NativePath(const NavMesh& mesh, const Vector3& from, const Vector3& to,
                            std::vector<float>& corners) {
  constexpr int kMax = 512;
  detail::DetourMesh& d = mesh.Detour();
  dtPolyRef start = 0, end = 0;
  float startPos[3], endPos[3];
  d.query->findNearestPoly(detail::Raw(from), d.halfExtents, &d.filter, &start, startPos);
  d.query->findNearestPoly(detail::Raw(to), d.halfExtents, &d.filter, &end, endPos);
  dtPolyRef path[kMax];
  int count = 0;
  d.query->findPath(start, end, startPos, endPos, &d.filter, path, &count, kMax);
  // Sized for the most corners, three floats each (512 * 3 = 1536), and not shrunk afterwards: the
  // caller reads three floats per returned corner.
  corners.resize(kMax * 3);
  int straight = 0;
  if (count > 0)
    d.query->findStraightPath(startPos, endPos, path, count, corners.data(), nullptr, nullptr,
                              &straight, kMax);
  return straight;
}

}  // namespace eng
