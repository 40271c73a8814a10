#include "engine/nav/detail/DetourTile.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/nav/detail/DetourMesh.h"

namespace eng::detail {
namespace {

// Far more than any map of ours has; keeps the size sums far from overflowing.
constexpr int kMaxCount = 1 << 22;
// Metres from the origin; our maps span a few hundred.
constexpr float kMaxCoordinate = 1e6f;
// A detail triangle's flags: two bits an edge, the low one set on the polygon's rim.
constexpr unsigned char kAnyRimEdge =
    DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;

// Finite and within any map: distances between such points stay finite, which the library's
// nearest-point search counts on (it picks the nearest of distances below the largest float).
bool InMap(const float* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!(std::fabs(v[i]) <= kMaxCoordinate)) return false;
  return true;
}

std::size_t Aligned(std::size_t bytes) { return (bytes + 3) & ~std::size_t{3}; }

// The tile's arrays in Detour's order, as its loader finds them.
struct TileLayout {
  const dtMeshHeader* header = nullptr;
  const float* verts = nullptr;
  const dtPoly* polys = nullptr;
  const dtPolyDetail* detailMeshes = nullptr;
  const float* detailVerts = nullptr;
  const unsigned char* detailTris = nullptr;
  const dtBVNode* bvTree = nullptr;
  std::size_t size = 0;  // every array included
};

TileLayout Layout(const unsigned char* data) {
  TileLayout t;
  t.header = reinterpret_cast<const dtMeshHeader*>(data);
  const dtMeshHeader& h = *t.header;
  std::size_t at = Aligned(sizeof(dtMeshHeader));
  const auto take = [&](std::size_t bytes) {
    const unsigned char* p = data + at;
    at += Aligned(bytes);
    return p;
  };
  const auto n = [](int count) { return static_cast<std::size_t>(count); };
  t.verts = reinterpret_cast<const float*>(take(sizeof(float) * 3 * n(h.vertCount)));
  t.polys = reinterpret_cast<const dtPoly*>(take(sizeof(dtPoly) * n(h.polyCount)));
  take(sizeof(dtLink) * n(h.maxLinkCount));
  t.detailMeshes =
      reinterpret_cast<const dtPolyDetail*>(take(sizeof(dtPolyDetail) * n(h.detailMeshCount)));
  t.detailVerts = reinterpret_cast<const float*>(take(sizeof(float) * 3 * n(h.detailVertCount)));
  t.detailTris = take(4 * n(h.detailTriCount));
  t.bvTree = reinterpret_cast<const dtBVNode*>(take(sizeof(dtBVNode) * n(h.bvNodeCount)));
  take(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
  t.size = at;
  return t;
}

std::string HeaderProblem(const dtMeshHeader& h) {
  if (h.magic != DT_NAVMESH_MAGIC) return "the tile's magic is not a navmesh tile's";
  if (h.version != DT_NAVMESH_VERSION)
    return "the tile's version is " + std::to_string(h.version) + ", not " +
           std::to_string(DT_NAVMESH_VERSION);
  if (h.x != 0 || h.y != 0 || h.layer != 0) return "the tile is not the mesh's only tile";
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                    h.detailTriCount, h.bvNodeCount})
    if (count < 0 || count > kMaxCount) return "a count of the tile's header is out of range";
  if (h.polyCount == 0 || h.vertCount < 3) return "the tile has no polygon";
  // Detour threads its free list through the links and puts a height detail on every polygon.
  if (h.maxLinkCount == 0) return "the tile has no room for links";
  if (h.offMeshConCount != 0) return "the tile has off-mesh links, which the build never makes";
  if (h.detailMeshCount != h.polyCount) return "the tile's detail meshes do not match its polygons";
  if (!InMap(h.bmin, 3) || !InMap(h.bmax, 3)) return "the tile's bounds reach beyond any map";
  if (!(h.bmin[0] < h.bmax[0]) || h.bmin[1] > h.bmax[1] || !(h.bmin[2] < h.bmax[2]))
    return "the tile's bounds are not a box";
  // Queries scale positions in the tile by this factor into 16-bit tree coordinates.
  if (!std::isfinite(h.bvQuantFactor) || h.bvQuantFactor <= 0.0f)
    return "the tile's tree scale is not positive";
  for (int axis = 0; axis < 3; ++axis)
    if (h.bvQuantFactor * (h.bmax[axis] - h.bmin[axis]) > 65535.0f)
      return "the tile's tree scale overflows its coordinates";
  if (!std::isfinite(h.walkableHeight) || !std::isfinite(h.walkableRadius) ||
      !std::isfinite(h.walkableClimb))
    return "the tile's agent sizes are not numbers";
  return {};
}

std::string PolygonProblem(const TileLayout& t) {
  const dtMeshHeader& h = *t.header;
  for (int i = 0; i < h.polyCount; ++i) {
    const dtPoly& p = t.polys[i];
    const std::string which = "polygon " + std::to_string(i);
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return which + " has no shape";
    if (p.getType() != DT_POLYTYPE_GROUND) return which + " is not a floor polygon";
    for (int k = 0; k < p.vertCount; ++k) {
      if (p.verts[k] >= h.vertCount) return which + " has a corner outside the tile";
      const unsigned short nei = p.neis[k];
      if (!(nei & DT_EXT_LINK) && nei > h.polyCount)
        return which + " has a neighbour outside the tile";
    }
    const dtPolyDetail& d = t.detailMeshes[i];
    if (std::uint64_t{d.vertBase} + d.vertCount > static_cast<std::uint64_t>(h.detailVertCount) ||
        std::uint64_t{d.triBase} + d.triCount > static_cast<std::uint64_t>(h.detailTriCount))
      return which + "'s detail mesh lies outside the tile";
    // The nearest point on a polygon is looked for on its detail triangles' edges along its rim:
    // the library takes one of those for granted.
    bool rim = false;
    for (int k = 0; k < d.triCount; ++k) {
      const unsigned char* tri = t.detailTris + 4 * (std::size_t{d.triBase} + k);
      for (int c = 0; c < 3; ++c)
        if (tri[c] >= p.vertCount + d.vertCount)
          return which + "'s detail triangle has a corner outside its mesh";
      rim = rim || (tri[3] & kAnyRimEdge) != 0;
    }
    if (!rim) return which + "'s detail mesh has no edge on the polygon's rim";
  }
  return {};
}

std::string TreeProblem(const TileLayout& t) {
  const dtMeshHeader& h = *t.header;
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const int index = t.bvTree[i].i;
    // A leaf names its polygon; any other node skips its subtree, which must end in the tree.
    if (index >= 0 ? index >= h.polyCount
                   : index == INT32_MIN || static_cast<long long>(i) - index > h.bvNodeCount)
      return "node " + std::to_string(i) + " of the tile's tree points outside it";
  }
  return {};
}

}  // namespace

std::string TileProblem(const unsigned char* data, std::size_t size) {
  if (!data || size < sizeof(dtMeshHeader)) return "the tile is shorter than its header";
  if (reinterpret_cast<std::uintptr_t>(data) % alignof(dtMeshHeader) != 0)
    return "the tile is not aligned in memory";
  if (std::string problem = HeaderProblem(*reinterpret_cast<const dtMeshHeader*>(data));
      !problem.empty())
    return problem;
  const TileLayout t = Layout(data);
  if (t.size != size)
    return "the tile holds " + std::to_string(size) + " bytes, its header counts " +
           std::to_string(t.size);
  if (!InMap(t.verts, 3 * static_cast<std::size_t>(t.header->vertCount)) ||
      !InMap(t.detailVerts, 3 * static_cast<std::size_t>(t.header->detailVertCount)))
    return "a corner of the tile lies beyond any map";
  if (std::string problem = PolygonProblem(t); !problem.empty()) return problem;
  return TreeProblem(t);
}

std::vector<std::byte> TileBytes(const DetourMesh& mesh) {
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh.mesh)->getTile(0);
  if (!tile || !tile->data || !tile->header) return {};
  const auto* begin = reinterpret_cast<const std::byte*>(tile->data);
  std::vector<std::byte> bytes(begin, begin + tile->dataSize);
  const auto offset = [&](const void* p) {
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(p) - tile->data);
  };
  std::memset(bytes.data() + offset(tile->links), 0,
              sizeof(dtLink) * static_cast<std::size_t>(tile->header->maxLinkCount));
  for (int i = 0; i < tile->header->polyCount; ++i)
    std::memset(bytes.data() + offset(&tile->polys[i].firstLink), 0, sizeof(unsigned int));
  return bytes;
}

std::unique_ptr<DetourMesh> LoadDetourTile(unsigned char* data, int size,
                                           const NavBuildSettings& settings, int& polygons,
                                           std::string& error) {
  auto detour = std::make_unique<DetourMesh>();
  detour->mesh = dtAllocNavMesh();
  // The mesh owns the data only once it has taken the tile.
  if (!detour->mesh || dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    error = "the navmesh library could not load the mesh";
    return nullptr;
  }
  detour->query = dtAllocNavMeshQuery();
  if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh, 4096))) {
    error = "the navmesh library could not make a query";
    return nullptr;
  }
  detour->filter.setIncludeFlags(kWalkableFlag);
  detour->filter.setExcludeFlags(0);
  detour->halfExtents[0] = detour->halfExtents[2] = settings.snapHorizontal;
  detour->halfExtents[1] = settings.snapVertical;
  polygons = reinterpret_cast<const dtMeshHeader*>(data)->polyCount;
  return detour;
}

}  // namespace eng::detail
