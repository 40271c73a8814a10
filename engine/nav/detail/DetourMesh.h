#pragma once
// Detour's objects behind a NavMesh. Only engine/nav's own sources include this header: the
// library's headers stay inside the module.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Vector3.h"

namespace eng::detail {

// Polygon flag every walkable polygon carries; the query filter asks for it.
inline constexpr unsigned short kWalkableFlag = 1;

struct DetourMesh {
  DetourMesh() = default;
  DetourMesh(const DetourMesh&) = delete;
  DetourMesh& operator=(const DetourMesh&) = delete;
  ~DetourMesh() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }

  dtNavMesh* mesh = nullptr;         // owns the tile data
  dtNavMeshQuery* query = nullptr;   // for one caller at a time (the main thread)
  dtQueryFilter filter;              // walkable polygons, every area at cost 1
  float halfExtents[3] = {2, 3, 2};  // the snap box around a point
};

inline const float* Raw(const Vector3& v) { return &v.x; }
inline Vector3 FromRaw(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace eng::detail
