// Colour codes come from page content and labels' text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto c = eng::Color::FromHex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (c && (c->r < 0 || c->r > 1)) __builtin_trap();
  return 0;
}
