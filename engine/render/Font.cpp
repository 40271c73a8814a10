/*
 * Turns font bytes into metrics, glyph bitmaps and placed rectangles. Load reads the vertical
 * metrics and one advance per baked character, while Bake rasterises those characters into an
 * atlas the first time a pixel size is asked for. Measure and Layout walk the text with the same
 * decoder and the same advances, so they agree on where lines end and how far the pen moves.
 * Per-character arrays are indexed by BakedIndex, so their order must follow kRanges.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

// Private (static) stb implementations, so no other module's copy can clash at link time.
// The rectangle packer comes first so the font packer uses it.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace eng {
namespace {

// The characters baked into every atlas: {first codepoint, count}.
struct CharRange {
  int first;
  int count;
};
// Codepoints 32-126, 160-255 and 0x2010-0x2027. Both the advances and the packed glyphs are filled
// in this order.
constexpr std::array<CharRange, 3> kRanges{{{32, 95}, {160, 96}, {0x2010, 24}}};
constexpr int kFallback = '?';
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 200;
constexpr int kAtlasSides[] = {256, 512, 1024, 2048, 4096};

// Position of a codepoint among the baked characters, or -1.
int BakedIndex(int codepoint) {
  // `base` counts the characters of the ranges already passed: 'A' (65) gives 33, 160 gives 95 and
  // 0x2019 gives 191 + 9 = 200.
  int base = 0;
  for (const CharRange& r : kRanges) {
    if (codepoint >= r.first && codepoint < r.first + r.count) return base + codepoint - r.first;
    base += r.count;
  }
  return -1;
}

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes give U+FFFD.
int NextCodepoint(std::string_view s, std::size_t& i) {
  // The lead byte is consumed even when it is malformed, so a caller's loop moves on with each
  // call. `i` must be inside the text.
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return 0xFFFD;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. For C3 A9
  // this gives 3, then (3 << 6) | 0x29 = 0xE9.
  int cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is left unread, so a character that follows a cut-off sequence is still
    // decoded.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

struct Font::Impl {
  std::string name;
  std::vector<std::uint8_t> bytes;  // stb_truetype reads from here for the font's life
  // Points into `bytes`, which must therefore not be resized or replaced after Load.
  stbtt_fontinfo info{};
  float ascent = 0, descent = 0, lineGap = 0;  // font units
  std::vector<float> advances;                  // font units, per baked index
  struct Baked {
    Atlas atlas;
    std::vector<stbtt_packedchar> chars;
  };
  // Filled by const methods, hence mutable. Map nodes stay put, so an atlas reference handed out
  // earlier survives the baking of other sizes.
  mutable std::map<int, Baked> baked;

  float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }

  int GlyphIndex(int codepoint) const {
    const int index = BakedIndex(codepoint);
    return index >= 0 ? index : BakedIndex(kFallback);
  }

  const Baked& Bake(int pixels) const {
    const auto found = baked.find(pixels);
    if (found != baked.end()) return found->second;
    Baked b;
    int total = 0;
    for (const CharRange& r : kRanges) total += r.count;
    // Sized once before the loop, because the pack ranges hold pointers into this vector.
    b.chars.resize(total);
    // Tries the smallest square first and moves up a size when the glyphs do not all fit. Each try
    // starts with a fresh, zeroed atlas.
    for (int side : kAtlasSides) {
      b.atlas = Atlas{pixels, side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side)};
      std::vector<stbtt_pack_range> ranges;
      int offset = 0;
      for (const CharRange& r : kRanges) {
        // A negative font size asks stb for em-box scaling, the same as Scale().
        ranges.push_back({-static_cast<float>(pixels), r.first, nullptr, r.count, &b.chars[offset], 0, 0});
        offset += r.count;
      }
      stbtt_pack_context pack;
      // One pixel of padding keeps neighbouring glyphs from bleeding into each other under linear
      // filtering.
      if (!stbtt_PackBegin(&pack, b.atlas.coverage.data(), side, side, 0, 1, nullptr)) continue;
      const int ok = stbtt_PackFontRanges(&pack, bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
      stbtt_PackEnd(&pack);
      if (ok) break;
    }
    return baked.emplace(pixels, std::move(b)).first->second;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::vector<std::uint8_t> bytes, std::string_view name, std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->name = std::string(name);
  // Moved into place before stb sees the data, since stbtt_InitFont keeps the pointer it is given.
  impl->bytes = std::move(bytes);
  // The 12 bytes are the length of the font file's leading table, so shorter input is turned away
  // before stb reads it.
  const int offset = impl->bytes.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) {
    error = Log::Join(name, ": not a TrueType font");
    return nullptr;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &gap);
  impl->ascent = static_cast<float>(ascent);
  impl->descent = static_cast<float>(descent);
  impl->lineGap = static_cast<float>(gap);
  for (const CharRange& r : kRanges) {
    for (int cp = r.first; cp < r.first + r.count; ++cp) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&impl->info, cp, &advance, &bearing);
      impl->advances.push_back(static_cast<float>(advance));
    }
  }
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::LoadFile(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = Log::Join(path, ": font file not found",
                      path == kDefaultPath ? " (the Debian package fonts-dejavu-core provides it; tools/setup installs it)" : "");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Load(std::move(bytes), path, error);
}

const std::string& Font::Name() const { return impl_->name; }
float Font::Ascent(float size) const { return impl_->ascent * impl_->Scale(size); }
float Font::LineHeight(float size) const {
  // stb gives the descent as a coordinate, usually negative, so subtracting it adds height: (1900
  // + 500 + 0) units at 2048 per em and size 16 make 18.75 pixels.
  return (impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

int Font::AtlasPixelSize(float size) {
  // 15.6 bakes at 16. Sizes beyond the limits share the end atlas: 300 uses the one for 200, and
  // Layout stretches it by 1.5.
  return std::clamp(static_cast<int>(std::lround(size)), kMinPixels, kMaxPixels);
}

Vector2 Font::Measure(std::string_view text, float size) const {
  const float scale = impl_->Scale(size);
  float widest = 0, line = 0;
  // Starts at one, so empty text still has the height of a line, and a trailing '\n' adds another.
  int lines = 1;
  for (std::size_t i = 0; i < text.size();) {
    const int cp = NextCodepoint(text, i);
    if (cp == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      continue;
    }
    line += impl_->advances[impl_->GlyphIndex(cp)] * scale;
  }
  return {std::max(widest, line), lines * LineHeight(size)};
}

const Font::Atlas& Font::AtlasFor(float size) const { return impl_->Bake(AtlasPixelSize(size)).atlas; }

void Font::Layout(std::string_view text, float size, Vector2 topLeft, std::vector<Glyph>& out) const {
  const Impl::Baked& baked = impl_->Bake(AtlasPixelSize(size));
  const float scale = impl_->Scale(size);
  // The atlas may be baked at a slightly different size; its glyphs are scaled to fit.
  const float ratio = size / static_cast<float>(baked.atlas.pixelSize);
  const float w = static_cast<float>(baked.atlas.width), h = static_cast<float>(baked.atlas.height);
  float pen = topLeft.x;
  // Whole-pixel baselines keep glyph rows aligned with the screen's rows.
  float baseline = std::round(topLeft.y - Ascent(size));
  for (std::size_t i = 0; i < text.size();) {
    const int cp = NextCodepoint(text, i);
    if (cp == '\n') {
      pen = topLeft.x;
      baseline = std::round(baseline - LineHeight(size));
      continue;
    }
    const int index = impl_->GlyphIndex(cp);
    const stbtt_packedchar& c = baked.chars[index];
    // Characters without a bitmap, such as the space, add no glyph but still move the pen below.
    if (c.x1 > c.x0 && c.y1 > c.y0) {
      // Only the drawn position is rounded. The pen keeps its fraction, so rounding errors do not
      // add up along the line.
      const float left = std::round(pen) + c.xoff * ratio;
      // stb's offsets grow downwards from the baseline and the screen grows upwards: with yoff2 =
      // 3 and a ratio of 1, a baseline at 100 puts the bottom at 97.
      const float bottom = baseline - c.yoff2 * ratio;
      // v is flipped because atlas rows run top to bottom while uv has its origin at the bottom.
      // Glyphs are appended, so `out` keeps what it held.
      out.push_back({{left, bottom, (c.xoff2 - c.xoff) * ratio, (c.yoff2 - c.yoff) * ratio},
                     {c.x0 / w, 1.0f - c.y1 / h, (c.x1 - c.x0) / w, (c.y1 - c.y0) / h}});
    }
    pen += impl_->advances[index] * scale;
  }
}

}  // namespace eng
