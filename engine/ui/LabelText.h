#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextSpan.h"

namespace eng {

// Label text with inline colour codes: "[rrggbb]" pushes a colour (keeping the current alpha),
// "[rrggbbaa]" pushes one with its alpha, "[-]" goes back to the colour before (ignored when
// nothing is pushed). A colour left open runs to the end. Anything else in brackets is plain
// text. A span's colour is the label's colour times the code's.
//
// Measuring: without a font, every glyph (code point) advances kGlyphAdvance of the font size
// and a line is one font size high; a renderer with real glyph metrics injects its own measure
// through the UI system.
class LabelText {
 public:
  static constexpr float kGlyphAdvance = 0.55f;  // em per glyph in the headless measure
  // Width of one line (no codes, no newline) at a font size, in the same units as the size.
  using Measure = std::function<float(std::string_view line, float fontSize)>;

  // The text as colour spans; with `parseCodes` off every bracket is literal.
  static std::vector<TextSpan> Parse(std::string_view text, const Color& base, bool parseCodes = true);
  // The same, split at '\n' into lines (an empty line has no spans).
  static std::vector<std::vector<TextSpan>> Lines(std::string_view text, const Color& base, bool parseCodes = true);
  // The text without its colour codes.
  static std::string StripCodes(std::string_view text);
  static std::size_t CountGlyphs(std::string_view utf8);
  static float FixedAdvanceWidth(std::string_view line, float fontSize);

 private:
  // Length of the colour code at `i` (0 when there is none); `pushed` gets its colour, `pop`
  // tells a "[-]".
  static std::size_t CodeAt(std::string_view text, std::size_t i, Color& pushed, bool& hasAlpha, bool& pop);
};

}  // namespace eng
