#pragma once
#include <string>

#include "engine/ui/UIEdges.h"

namespace eng {

// One sprite of an atlas: its rectangle in the atlas image (pixels from the top-left, as image
// editors count) and the border that a sliced sprite keeps unstretched.
struct AtlasSprite {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  UIEdges border;    // pixels: left, bottom, right, top

  template <class S>
  static void Describe(S& s) {
    s.Field("name", &AtlasSprite::name).Field("x", &AtlasSprite::x).Field("y", &AtlasSprite::y);
    s.Field("width", &AtlasSprite::width).Field("height", &AtlasSprite::height).Field("border", &AtlasSprite::border);
  }
};

}  // namespace eng
