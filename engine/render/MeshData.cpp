/*
 * Rebuilds vertex normals from the triangles and checks that a mesh's arrays agree with each
 * other. Neither step changes positions, uvs or indices. RecalculateNormals passes over triangles
 * with bad indices, so it can run before Problem has looked at them.
 */
#include "engine/render/MeshData.h"

#include "engine/core/Log.h"

namespace eng {

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vector3::Zero());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Unnormalised, so larger triangles weigh more.
    const Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex that no triangle uses, or whose sum cancels out, has no direction to normalise and
  // gets straight up.
  for (Vector3& n : normals) n = n.SqrLength() > 0.0f ? n.Normalized() : Vector3::Up();
}

std::string MeshData::Problem() const {
  if (positions.empty()) return "field \"positions\": no vertices";
  if (normals.size() != positions.size()) {
    return Log::Join("field \"normals\": ", normals.size(), " normals for ", positions.size(), " vertices");
  }
  if (uvs.size() != positions.size()) {
    return Log::Join("field \"uvs\": ", uvs.size(), " uvs for ", positions.size(), " vertices");
  }
  if (indices.empty() || indices.size() % 3 != 0) {
    return Log::Join("field \"indices\": ", indices.size(), " indices is not a whole number of triangles");
  }
  // The counts above already agree, so an index below the position count is good for normals and
  // uvs too.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= positions.size()) {
      return Log::Join("field \"indices\"[", i, "]: ", indices[i], " is out of range (", positions.size(),
                       " vertices)");
    }
  }
  return {};
}

}  // namespace eng
