#pragma once
#include "engine/core/Schema.h"

namespace eng {

// Four edges: a sprite's border in atlas pixels, or a draw region in fractions of a widget
// (0,0,1,1 is all of it). Written in content as [left, bottom, right, top].
struct UIEdges {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  bool operator==(const UIEdges&) const = default;
};

template <>
struct FieldCodec<UIEdges> {
  static bool Read(const JsonValue& v, UIEdges& out, ReadContext& c) { return ReadFloats(v, &out.left, 4, 4, c); }
  static JsonBuilder Write(const UIEdges& v) { return WriteFloats(&v.left, 4); }
};

}  // namespace eng
