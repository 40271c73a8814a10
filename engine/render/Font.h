#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/ScreenRect.h"

namespace eng {

// A TrueType font on the CPU: metrics, measuring and layout, and glyph atlases baked per
// pixel size on first use. Works headless. Not thread-safe (the atlas cache fills lazily).
// Covers Latin-1 and common punctuation; other characters show as '?'. No kerning, so
// measured widths are exactly what Layout draws.
class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Alpha coverage of the baked glyphs at one pixel size.
  struct Atlas {
    int pixelSize = 0;
    int width = 0;                       // pixels
    int height = 0;                      // pixels
    std::vector<std::uint8_t> coverage;  // width * height bytes, rows top to bottom
  };
  // One laid-out glyph: where it goes and where it is in the atlas.
  struct Glyph {
    ScreenRect rect;  // pixels, bottom-left origin
    ScreenRect uv;    // 0-1 in the atlas, bottom-left origin
  };

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A font from TrueType bytes; null with `error` naming `name` when they are not a font.
  static std::shared_ptr<Font> Load(std::vector<std::uint8_t> bytes, std::string_view name, std::string& error);
  // A font file from disk; the error says which package provides the default font.
  static std::shared_ptr<Font> LoadFile(const std::string& path, std::string& error);

  const std::string& Name() const;
  float Ascent(float size) const;      // pixels above the baseline at `size`
  float LineHeight(float size) const;  // pixels from one baseline to the next
  // Width of the longest line and height of all lines ('\n' separates them), in pixels.
  Vector2 Measure(std::string_view text, float size) const;
  // Glyph rects of `text` whose box's top-left corner is at `topLeft`, using AtlasFor(size).
  void Layout(std::string_view text, float size, Vector2 topLeft, std::vector<Glyph>& out) const;
  // The atlas that Layout uses for `size` (baked now if this size is new).
  const Atlas& AtlasFor(float size) const;
  // The pixel size an atlas is baked at for a requested text size.
  static int AtlasPixelSize(float size);

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
