#pragma once

namespace eng {

// How a texture is sampled.
struct TextureOptions {
  bool smooth = true;    // bilinear filtering; false: nearest texel (pixel art, exact atlases)
  bool repeat = true;    // uvs outside 0-1 wrap; false: clamp to the edge (UI atlases)
  bool mipmaps = true;   // smaller copies for distant surfaces
};

}  // namespace eng
