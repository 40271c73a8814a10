#pragma once
#include <memory>
#include <string>

#include "engine/nav/NavBuildSettings.h"

namespace eng {
class NavGeometry;
}

namespace eng::detail {

struct DetourMesh;

// Recast's pipeline from triangles to one Detour tile: voxelise, keep the floors the agent fits
// on, cut them into regions and polygons, add height detail. None, with `error`, on failure.
std::unique_ptr<DetourMesh> BuildDetourMesh(const NavGeometry& geometry,
                                            const NavBuildSettings& settings, int& polygons,
                                            std::string& error);

}  // namespace eng::detail
