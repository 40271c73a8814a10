#pragma once
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/ScreenRect.h"

namespace eng {

// A screen-space rectangle of the UI: a sprite cut from an atlas, or a solid fill.
struct UiQuad {
  ScreenRect rect;                      // pixels, bottom-left origin, before rotation
  float rotation = 0.0f;                // degrees counter-clockwise about the rect's centre
  TextureHandle texture;                // none: solid colour
  ScreenRect uv{0, 0, 1, 1};            // part of the texture, 0-1, bottom-left origin
  Color color = Color::White();         // tint and alpha
  std::optional<ScreenRect> clip;       // pixels; only what lies inside is drawn

  // The uv rect of a sprite given in atlas pixels with a top-left origin (as atlas files
  // and image editors count), for an atlas `atlasSize` pixels large.
  static ScreenRect AtlasUv(Vector2 atlasSize, const ScreenRect& pixelsFromTopLeft);
};

}  // namespace eng
