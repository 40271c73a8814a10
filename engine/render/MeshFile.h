#pragma once
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace eng {

// Our JSON mesh file for authored props:
//   { "positions": [x, y, z, ...],   three numbers a vertex
//     "normals":   [x, y, z, ...],   optional: recalculated from the triangles when absent
//     "uvs":       [u, v, ...],      optional: all zero when absent
//     "indices":   [a, b, c, ...] }  three a triangle, clockwise seen from the front
class MeshFile {
 public:
  // Reads `bytes` into `out`. On bad input returns false and sets `error` to a message that
  // names `fileName` and the field at fault.
  static bool Parse(std::string_view bytes, std::string_view fileName, MeshData& out, std::string& error);
  // The mesh as a file Parse reads back.
  static std::string Write(const MeshData& mesh);
};

}  // namespace eng
