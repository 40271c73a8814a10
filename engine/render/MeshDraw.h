#pragma once
#include "engine/math/Matrix4.h"
#include "engine/render/Material.h"
#include "engine/render/RenderHandle.h"

namespace eng {

// One mesh drawn this frame.
struct MeshDraw {
  MeshHandle mesh;
  Matrix4 world;        // local-to-world pose
  Material material;
  int layer = 0;        // 0-31, matched against each camera's culling mask
};

}  // namespace eng
