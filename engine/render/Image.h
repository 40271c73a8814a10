#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

// An 8-bit RGBA picture on the CPU, top row first (as image files store it).
class Image {
 public:
  int width = 0;                        // pixels
  int height = 0;                       // pixels
  std::vector<std::uint8_t> pixels;     // width * height * 4 bytes, rows top to bottom

  Image() = default;
  Image(int w, int h, Color fill = Color::Clear());

  bool Empty() const { return width <= 0 || height <= 0; }
  // Pixel (x, y) counted from the top-left; no bounds check beyond a debug assert.
  std::uint8_t* At(int x, int y);
  const std::uint8_t* At(int x, int y) const;
  void Set(int x, int y, Color c);

  // Decodes PNG bytes; false with `error` naming `fileName` when they are not a usable PNG.
  static bool DecodePng(std::span<const std::uint8_t> bytes, std::string_view fileName, Image& out,
                        std::string& error);
  std::vector<std::uint8_t> EncodePng() const;
  // False with `error` naming the path when the file cannot be written.
  bool WritePng(const std::string& path, std::string& error) const;
};

}  // namespace eng
