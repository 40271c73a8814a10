/*
 * Parse walks the text byte by byte, asks CodeAt whether a colour code starts there and keeps the
 * open colours on a stack. Lines and StripCodes both work from its spans, so they agree on what
 * counts as a code. The measuring functions only count code points and would count codes as
 * glyphs.
 */
#include "engine/ui/LabelText.h"

namespace eng {

// Reads text[i] unchecked, so i must be below text.size(). The caller may use pushed only when the
// result is not 0 and pop is false.
std::size_t LabelText::CodeAt(std::string_view text, std::size_t i, Color& pushed, bool& hasAlpha, bool& pop) {
  pop = false;
  hasAlpha = false;
  if (text[i] != '[') return 0;
  if (text.substr(i, 3) == "[-]") {
    pop = true;
    return 3;
  }
  for (std::size_t digits : {6u, 8u}) {
    // For "[ff0000]" at 0 the closing bracket must be at index 7, and the code's length is 8.
    if (i + digits + 1 >= text.size() || text[i + digits + 1] != ']') continue;
    if (auto c = Color::FromHex(text.substr(i + 1, digits))) {
      pushed = *c;
      hasAlpha = digits == 8;
      return digits + 2;
    }
  }
  return 0;
}

std::vector<TextSpan> LabelText::Parse(std::string_view text, const Color& base, bool parseCodes) {
  // The white bottom entry is never popped, so stack.back() stays valid however many "[-]" the
  // text holds.
  std::vector<Color> stack{Color::White()};
  std::vector<TextSpan> spans;
  auto append = [&](char c) {
    const Color col = base * stack.back();
    // A code that leaves the colour unchanged does not start a new span.
    if (spans.empty() || !(spans.back().color == col)) spans.push_back({{}, col});
    spans.back().text += c;
  };
  for (std::size_t i = 0; i < text.size();) {
    Color pushed;
    bool hasAlpha = false, pop = false;
    const std::size_t code = parseCodes ? CodeAt(text, i, pushed, hasAlpha, pop) : 0;
    if (code == 0) {
      append(text[i++]);
      continue;
    }
    i += code;
    if (pop) {
      if (stack.size() > 1) stack.pop_back();
      continue;
    }
    if (!hasAlpha) pushed.a = stack.back().a;
    stack.push_back(pushed);
  }
  return spans;
}

std::vector<std::vector<TextSpan>> LabelText::Lines(std::string_view text, const Color& base, bool parseCodes) {
  // Starting with one line means empty text still yields a line, and a trailing newline adds an
  // empty one.
  std::vector<std::vector<TextSpan>> lines(1);
  for (TextSpan& span : Parse(text, base, parseCodes)) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t nl = span.text.find('\n', start);
      const std::string piece = span.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!piece.empty()) lines.back().push_back({piece, span.color});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

std::string LabelText::StripCodes(std::string_view text) {
  std::string out;
  for (const TextSpan& s : Parse(text, Color::White(), true)) out += s.text;
  return out;
}

std::size_t LabelText::CountGlyphs(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;  // continuation bytes belong to the glyph before
  return n;
}

float LabelText::FixedAdvanceWidth(std::string_view line, float fontSize) {
  // Three glyphs at size 20 measure 3 * 0.55 * 20 = 33.
  return static_cast<float>(CountGlyphs(line)) * kGlyphAdvance * fontSize;
}

}  // namespace eng
