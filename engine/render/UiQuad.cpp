#include "engine/render/UiQuad.h"

namespace eng {

ScreenRect UiQuad::AtlasUv(Vector2 atlasSize, const ScreenRect& p) {
  if (atlasSize.x <= 0.0f || atlasSize.y <= 0.0f) return {};
  // Flip the rows: atlas pixels count down from the top, uvs up from the bottom.
  return {p.x / atlasSize.x, 1.0f - (p.y + p.height) / atlasSize.y, p.width / atlasSize.x, p.height / atlasSize.y};
}

}  // namespace eng
