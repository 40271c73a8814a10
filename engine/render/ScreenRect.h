#pragma once
#include "engine/math/Vector2.h"

namespace eng {

// An axis-aligned rectangle with a bottom-left origin: in pixels for screens, quads and clips,
// in 0-1 fractions for camera viewports and texture coordinates.
struct ScreenRect {
  float x = 0.0f;       // left edge
  float y = 0.0f;       // bottom edge
  float width = 0.0f;
  float height = 0.0f;

  constexpr ScreenRect() = default;
  constexpr ScreenRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

  constexpr float Right() const { return x + width; }
  constexpr float Top() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= Right() && p.y <= Top(); }
  constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace eng
