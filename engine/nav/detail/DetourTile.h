#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"

namespace eng::detail {

struct DetourMesh;

// Why bytes cannot be one tile of the single-tile meshes the build makes, or empty. Detour's own
// loader trusts every count and index in a tile, so bytes from a file pass this first: the
// header's magic and version, the exact size its counts give, and every index inside its
// array (polygon corners and neighbours, detail meshes and triangles, the bounding-volume tree).
std::string TileProblem(const unsigned char* data, std::size_t size);

// The mesh's tile as the build packed it: the links and link heads that loading writes into
// the tile are cleared again, so the same mesh always gives the same bytes.
std::vector<std::byte> TileBytes(const DetourMesh& mesh);

// Loads one tile (the mesh takes `data`, allocated by dtAlloc, in every case) and makes its
// query; none, with `error`, when Detour refuses it. `polygons` is the tile's polygon count.
std::unique_ptr<DetourMesh> LoadDetourTile(unsigned char* data, int size,
                                           const NavBuildSettings& settings, int& polygons,
                                           std::string& error);

}  // namespace eng::detail
