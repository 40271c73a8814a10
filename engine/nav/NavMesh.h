#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavPathStatus.h"

namespace eng {

class NavGeometry;
namespace detail {
struct DetourMesh;
}

// A navigation mesh: the walkable floor of a map as polygons, shrunk by the agent's radius from
// walls and edges, with path queries on it. Built once per map and shared (read-only) by the
// world that uses it; queries run on the main thread.
class NavMesh {
 public:
  // Builds from world-space triangles. None, with `error` saying why, when the geometry holds
  // no walkable floor, is larger than settings.maxGridCells, or the settings are unusable.
  static std::shared_ptr<NavMesh> Build(const NavGeometry& geometry,
                                        const NavBuildSettings& settings, std::string& error);
  // Takes back a tile that a build made (TileData), as a baked mesh stores it. None, with
  // `error` saying what is wrong, when the bytes are not such a tile: they are checked before the
  // navmesh library sees them, so corrupt bytes are refused, never followed.
  static std::shared_ptr<NavMesh> FromTile(const std::byte* data, std::size_t size,
                                           const NavBuildSettings& settings, std::string& error);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavBuildSettings& Settings() const { return settings_; }
  int PolygonCount() const { return polygons_; }
  // The mesh's one tile as the navmesh library keeps it.
  std::vector<std::byte> TileData() const;

  // --- queries
  // The nearest point of the mesh within the snap box around `point`; false when there is none.
  bool Snap(const Vector3& point, Vector3& onMesh) const;
  // The corners of the shortest path between two points (each snapped first; the first corner
  // is the start, the last the end or, for a partial path, the nearest reachable point to it).
  NavPathStatus FindPath(const Vector3& from, const Vector3& to,
                         std::vector<Vector3>& corners) const;

  detail::DetourMesh& Detour() const { return *detour_; }

 private:
  NavMesh(NavBuildSettings settings, std::unique_ptr<detail::DetourMesh> detour, int polygons);

  NavBuildSettings settings_;
  std::unique_ptr<detail::DetourMesh> detour_;
  int polygons_ = 0;
};

}  // namespace eng
