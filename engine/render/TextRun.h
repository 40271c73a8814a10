#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/ScreenRect.h"

namespace eng {

// A run of text in one colour. Inline colour codes are resolved by the caller into runs;
// '\n' starts a new line.
struct TextRun {
  FontHandle font;
  std::string text;                     // UTF-8
  float size = 16.0f;                   // pixel height of a line's em box
  Color color = Color::White();
  Vector2 position;                     // top-left of the text's box, pixels, bottom-left origin
  std::optional<ScreenRect> clip;       // pixels; only what lies inside is drawn
};

}  // namespace eng
