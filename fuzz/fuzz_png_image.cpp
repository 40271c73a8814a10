// Textures and atlases arrive as PNG bytes from content and downloads.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Image image;
  std::string error;
  if (!eng::Image::DecodePng(std::span<const std::uint8_t>(data, size), "fuzz.png", image, error)) return 0;
  if (image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) __builtin_trap();
  return 0;
}
