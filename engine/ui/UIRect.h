#pragma once
#include <algorithm>

#include "engine/core/Schema.h"
#include "engine/math/Vector2.h"

namespace eng {

// An axis-aligned rectangle: x and y are its bottom-left corner. Screen rectangles are pixels
// with a bottom-left origin. Written in content as [x, y, width, height].
struct UIRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= Right() && p.y <= Top(); }
  static UIRect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  static UIRect Intersect(const UIRect& a, const UIRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Top(), b.Top());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  bool operator==(const UIRect&) const = default;
};

template <>
struct FieldCodec<UIRect> {
  static bool Read(const JsonValue& v, UIRect& out, ReadContext& c) { return ReadFloats(v, &out.x, 4, 4, c); }
  static JsonBuilder Write(const UIRect& v) { return WriteFloats(&v.x, 4); }
};

}  // namespace eng
