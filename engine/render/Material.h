#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderHandle.h"

namespace eng {

// How a mesh's surface looks. Alpha below 1 draws it blended, after the opaque meshes.
struct Material {
  Color color = Color::White();         // tint, multiplied with the texture
  TextureHandle texture;                // none: plain colour
  Vector2 textureOffset{0.0f, 0.0f};    // added to the mesh's uvs after scaling
  Vector2 textureScale{1.0f, 1.0f};     // uv tiling
  bool lit = true;                      // false: the light is ignored (sky, effects)
};

}  // namespace eng
