/*
 * Turns a triangle soup into a loaded, queryable one-tile Detour mesh. BuildDetourMesh first
 * refuses bad settings, empty geometry and oversized grids, then converts the metre-based settings
 * into Recast's cell units. Recast's stages follow in a fixed order, each reading what the one
 * before left in Intermediates. The finished polygons are lowered, flagged and packed into a tile,
 * which LoadDetourTile turns into the result. Each failure here returns null with the reason in
 * `error`.
 */
#include "engine/nav/detail/RecastBuild.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/detail/DetourMesh.h"
#include "engine/nav/detail/DetourTile.h"

namespace eng::detail {
namespace {

// Frees Recast's intermediate results however the build ends.
struct Intermediates {
  // Each allocation may come back null, so the build tests all five before the first stage; the
  // free functions accept null.
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~Intermediates() {
    rcFreePolyMeshDetail(detail);
    rcFreePolyMesh(polys);
    rcFreeContourSet(contours);
    rcFreeCompactHeightfield(compact);
    rcFreeHeightField(solid);
  }
};

bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }

// A length in whole cells (rounded up or down), within what Recast's grids can hold.
int Cells(float length, float cell, bool up) {
  // The order of max's arguments matters: a NaN compares false, so the first one, 0, is returned.
  // An infinite length ends at 60000.
  const float cells = std::clamp(std::max(0.0f, length) / cell, 0.0f, 60000.0f);  // NaN gives 0
  // A length of 0.5 in cells of 0.2 is 2.5 cells: 3 rounded up, 2 rounded down.
  return static_cast<int>(up ? std::ceil(cells) : std::floor(cells));
}
// A count of cells or a factor, finite and within [0, hi].
float Within(float value, float hi) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, hi) : 0.0f;
}

// Why the settings cannot build a mesh, or empty.
std::string SettingsProblem(const NavBuildSettings& s) {
  if (!Positive(s.cellSize) || !Positive(s.cellHeight))
    return "cellSize and cellHeight must be positive";
  // The negated comparisons also refuse NaN, which a plain `< 0` would let through.
  if (!Positive(s.agentHeight) || !(s.agentRadius >= 0.0f) || !(s.agentMaxClimb >= 0.0f))
    return "the agent's height must be positive, its radius and climb not negative";
  if (!(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f))
    return "agentMaxSlope must lie in [0, 90)";
  if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON)
    return "vertsPerPoly must lie in [3, 6]";
  if (!Positive(s.snapHorizontal) || !Positive(s.snapVertical))
    return "the snap box must be positive";
  return {};
}

rcConfig MakeConfig(const NavBuildSettings& s, const float* bmin, const float* bmax, int width,
                    int height) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.width = width;
  cfg.height = height;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Rounding goes against the agent: height and radius up, climb down, so the grid never grants
  // more room or step than was set. With cells of 0.2, a radius of 0.5 keeps 3 cells (0.6) clear,
  // and a climb of 0.5 allows 2 (0.4).
  cfg.walkableHeight = Cells(s.agentHeight, s.cellHeight, true);
  cfg.walkableClimb = Cells(s.agentMaxClimb, s.cellHeight, false);
  cfg.walkableRadius = Cells(s.agentRadius, s.cellSize, true);
  cfg.maxEdgeLen = Cells(s.edgeMaxLength, s.cellSize, false);
  cfg.maxSimplificationError = Within(s.edgeMaxError, 1000.0f);
  const int minCells = Cells(s.regionMinSize, s.cellSize, true);
  const int mergeCells = Cells(s.regionMergeSize, s.cellSize, true);
  // The setting is a side length, Recast wants an area: 5 cells become 25. The product is taken in
  // 64 bits because 60000 squared overflows an int, and is capped before narrowing.
  cfg.minRegionArea = static_cast<int>(std::min(1LL * minCells * minCells, 100000000LL));
  cfg.mergeRegionArea = static_cast<int>(std::min(1LL * mergeCells * mergeCells, 100000000LL));
  cfg.maxVertsPerPoly = s.vertsPerPoly;
  const float samples = Within(s.detailSampleDistance, 1000.0f);
  // Given in cells, passed on in metres: 6 with cells of 0.25 is 1.5. Below 0.9 it becomes 0,
  // which turns height sampling off.
  cfg.detailSampleDist = samples < 0.9f ? 0.0f : s.cellSize * samples;
  cfg.detailSampleMaxError = s.cellHeight * Within(s.detailSampleMaxError, 1000.0f);
  return cfg;
}

}  // namespace

std::unique_ptr<DetourMesh> BuildDetourMesh(const NavGeometry& geometry,
                                            const NavBuildSettings& settings, int& polygons,
                                            std::string& error) {
  // This comes before any division by the cell sizes, and the assignment also clears a message
  // left from an earlier call.
  if (error = SettingsProblem(settings); !error.empty()) return nullptr;
  if (geometry.Empty()) {
    error = "no geometry on the chosen layers";
    return nullptr;
  }
  const float* verts = geometry.Vertices().data();
  const int nverts = static_cast<int>(geometry.Vertices().size() / 3);
  const int* tris = geometry.Indices().data();
  const int ntris = static_cast<int>(geometry.TriangleCount());
  float bmin[3], bmax[3];
  rcCalcBounds(verts, nverts, bmin, bmax);
  // The grid size in double first: a stray vertex far away must be refused, not overflow.
  const double cellsX = std::ceil((static_cast<double>(bmax[0]) - bmin[0]) / settings.cellSize);
  const double cellsZ = std::ceil((static_cast<double>(bmax[2]) - bmin[2]) / settings.cellSize);
  const double cellsY = std::ceil((static_cast<double>(bmax[1]) - bmin[1]) / settings.cellHeight);
  // For example, 300 x 200 m in cells of 0.25 needs 1200 x 800, or 960000 cells, to fit within
  // maxGridCells.
  if (cellsX * cellsZ > settings.maxGridCells || cellsY > 60000.0) {
    error = "the geometry spans " + std::to_string(cellsX * settings.cellSize) + " x " +
            std::to_string(cellsZ * settings.cellSize) + " m, more than the build's grid allows";
    return nullptr;
  }
  int width = 0, height = 0;
  rcCalcGridSize(bmin, bmax, settings.cellSize, &width, &height);
  // Recast rounds to the nearest cell, so geometry thinner than half a cell would give a grid of
  // width 0.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const rcConfig cfg = MakeConfig(settings, bmin, bmax, width, height);

  rcContext ctx(false);
  Intermediates r;
  // Triangles start unwalkable and marking only raises those flat enough. Steep ones are still
  // rasterized, so they stand as obstacles.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
  bool ok = r.solid && r.compact && r.contours && r.polys && r.detail &&
            rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                cfg.ch);
  if (ok) {
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris, ntris, areas.data());
    ok = rcRasterizeTriangles(&ctx, verts, nverts, tris, areas.data(), ntris, *r.solid,
                              cfg.walkableClimb);
  }
  if (ok) {
    // This filter goes first because it makes low obstacles walkable again, and would otherwise
    // undo what the next two remove.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    // The chain stops at the first failing stage, so none reads a half-made input. Erosion by the
    // radius precedes the regions, which lets queries treat the agent as a point; the regions in
    // turn need the distance field. The border of 0 suits a lone tile without neighbours.
    ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid,
                                   *r.compact) &&
         rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) &&
         rcBuildDistanceField(&ctx, *r.compact) &&
         rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen,
                         *r.contours) &&
         rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) &&
         rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *r.detail);
  }
  if (!ok) {
    error = "the navmesh library could not build the mesh";
    return nullptr;
  }
  // Recast counts an empty result as success, so it gets its own message here.
  if (r.polys->npolys == 0) {
    error = "no floor wide and high enough for the agent";
    return nullptr;
  }
  // Corner indices are 16 bits wide, and 0xffff is reserved to mean no corner.
  if (r.polys->nverts >= 0xffff) {
    error = "the mesh has more corners than one tile holds";
    return nullptr;
  }
  // Recast lifts every floor by up to one cell (a flat triangle fills the cell above it); lower
  // the mesh by that cell so agents stand on floors, not above them.
  r.polys->bmin[1] -= cfg.ch;
  r.polys->bmax[1] -= cfg.ch;
  // Polygon corners are cell counts from bmin, so moving the bounds moved them; detail vertices
  // hold world heights and must be shifted one by one.
  for (int i = 0; i < r.detail->nverts; ++i) r.detail->verts[3 * i + 1] -= cfg.ch;
  for (int i = 0; i < r.polys->npolys; ++i)
    r.polys->flags[i] = r.polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = r.polys->verts;
  params.vertCount = r.polys->nverts;
  params.polys = r.polys->polys;
  params.polyAreas = r.polys->areas;
  params.polyFlags = r.polys->flags;
  params.polyCount = r.polys->npolys;
  params.nvp = r.polys->nvp;
  params.detailMeshes = r.detail->meshes;
  params.detailVerts = r.detail->verts;
  params.detailVertsCount = r.detail->nverts;
  params.detailTris = r.detail->tris;
  params.detailTriCount = r.detail->ntris;
  // Detour takes the agent's sizes in metres, so these are the settings themselves, not the cell
  // counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, r.polys->bmin);
  rcVcopy(params.bmax, r.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    error = "the navmesh library could not pack the mesh";
    return nullptr;
  }
  // LoadDetourTile takes over `data` even when it fails, so it must not be freed here.
  return LoadDetourTile(data, dataSize, settings, polygons, error);
}

}  // namespace eng::detail
