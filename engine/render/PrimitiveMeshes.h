#pragma once
#include "engine/render/MeshData.h"

namespace eng {

// The built-in shapes, centred on the origin.
enum class PrimitiveShape {
  Box,       // 1 x 1 x 1
  Sphere,    // diameter 1
  Capsule,   // height 2 along Y, diameter 1
  Cylinder,  // height 2 along Y, diameter 1, capped
  Plane,     // 10 x 10 on XZ facing +Y, 10 x 10 cells
  Quad,      // 1 x 1 on XY facing -Z (towards a camera looking down +Z)
};

// Builds the meshes of the built-in shapes.
class PrimitiveMeshes {
 public:
  static constexpr int kShapeCount = 6;
  static MeshData Build(PrimitiveShape shape);
};

}  // namespace eng
