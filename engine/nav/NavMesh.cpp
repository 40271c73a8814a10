/*
 * Holds one Detour mesh with its query object and answers snap and path questions on it. Build
 * makes the mesh from triangles and FromTile from stored bytes; both return an object only once
 * the Detour part exists, so the queries use detour_ unchecked. The const queries still share one
 * dtNavMeshQuery, whose search state changes as it works, so two must not run at once. Polygon
 * reference 0 means that nothing was found.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/detail/DetourMesh.h"
#include "engine/nav/detail/DetourTile.h"
#include "engine/nav/detail/RecastBuild.h"

namespace eng {
namespace {

constexpr int kMaxPathPolygons = 512;

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

NavMesh::NavMesh(NavBuildSettings settings, std::unique_ptr<detail::DetourMesh> detour,
                 int polygons)
    : settings_(std::move(settings)), detour_(std::move(detour)), polygons_(polygons) {}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry,
                                        const NavBuildSettings& settings, std::string& error) {
  int polygons = 0;
  std::unique_ptr<detail::DetourMesh> detour =
      detail::BuildDetourMesh(geometry, settings, polygons, error);
  if (!detour) return nullptr;
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<NavMesh>(new NavMesh(settings, std::move(detour), polygons));
}

std::shared_ptr<NavMesh> NavMesh::FromTile(const std::byte* data, std::size_t size,
                                           const NavBuildSettings& settings, std::string& error) {
  // The loader takes the size as an int, so anything larger has to stop before the cast below.
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    error = "the tile is larger than the navmesh library takes";
    return nullptr;
  }
  // The library reads the tile in place, so it gets a copy of its own, aligned for its records.
  auto* copy = static_cast<unsigned char*>(dtAlloc(std::max<std::size_t>(size, 1), DT_ALLOC_PERM));
  if (!copy) {
    error = "no memory for the tile";
    return nullptr;
  }
  // An empty input may come with a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (size) std::memcpy(copy, data, size);
  // The assignment also clears an old message when the tile passes. Up to here the copy belongs to
  // this function, so a refusal frees it.
  if (error = detail::TileProblem(copy, size); !error.empty()) {
    dtFree(copy);
    return nullptr;
  }
  int polygons = 0;
  // The copy is handed over here; nothing below frees it, even when loading fails.
  std::unique_ptr<detail::DetourMesh> detour =
      detail::LoadDetourTile(copy, static_cast<int>(size), settings, polygons, error);
  if (!detour) return nullptr;
  return std::shared_ptr<NavMesh>(new NavMesh(settings, std::move(detour), polygons));
}

std::vector<std::byte> NavMesh::TileData() const { return detail::TileBytes(*detour_); }

bool NavMesh::Snap(const Vector3& point, Vector3& onMesh) const {
  if (!Finite(point)) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  // Both tests are needed: with no polygon in the box the query still succeeds but leaves ref at 0
  // and nearest unset. On false, onMesh is untouched.
  if (dtStatusFailed(detour_->query->findNearestPoly(detail::Raw(point), detour_->halfExtents,
                                                     &detour_->filter, &ref, nearest)) ||
      !ref)
    return false;
  onMesh = detail::FromRaw(nearest);
  return true;
}

NavPathStatus NavMesh::FindPath(const Vector3& from, const Vector3& to,
                                std::vector<Vector3>& corners) const {
  corners.clear();
  if (!Finite(from) || !Finite(to)) return NavPathStatus::Invalid;
  dtNavMeshQuery& q = *detour_->query;
  dtPolyRef start = 0, end = 0;
  float startPos[3], endPos[3];
  // The statuses need no check, since a failed search leaves the reference at 0, which is caught
  // below.
  q.findNearestPoly(detail::Raw(from), detour_->halfExtents, &detour_->filter, &start, startPos);
  q.findNearestPoly(detail::Raw(to), detour_->halfExtents, &detour_->filter, &end, endPos);
  if (!start || !end) return NavPathStatus::Invalid;
  dtPolyRef path[kMaxPathPolygons];
  int count = 0;
  if (dtStatusFailed(q.findPath(start, end, startPos, endPos, &detour_->filter, path, &count,
                                kMaxPathPolygons)) ||
      count == 0)
    return NavPathStatus::Invalid;
  // Reaching the end polygon is what counts as complete. A corridor longer than 512 polygons is
  // cut off at that length, so it comes out as partial too.
  const bool complete = path[count - 1] == end;
  // A partial path ends at the reachable point nearest the goal.
  float goal[3];
  if (complete)
    dtVcopy(goal, endPos);
  else if (dtStatusFailed(q.closestPointOnPoly(path[count - 1], endPos, goal, nullptr)))
    return NavPathStatus::Invalid;
  float straight[kMaxPathPolygons * 3];
  int straightCount = 0;
  q.findStraightPath(startPos, goal, path, count, straight, nullptr, nullptr, &straightCount,
                     kMaxPathPolygons);
  corners.reserve(static_cast<std::size_t>(straightCount));
  for (int i = 0; i < straightCount; ++i) corners.push_back(detail::FromRaw(straight + 3 * i));
  return complete ? NavPathStatus::Complete : NavPathStatus::Partial;
}

}  // namespace eng
