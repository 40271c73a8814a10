// Atlas files are content: any bytes must load or be rejected with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/ui/AtlasAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (eng::Log::SetStderrLevel(eng::LogLevel::Silent), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto atlas = eng::AtlasAsset::Read(text, "fuzz.atlas.json"))
    for (const eng::AtlasSprite& s : atlas->Sprites()) {
      (void)atlas->Find(s.name);
      (void)atlas->Uv(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.width), static_cast<float>(s.height));
    }
  return 0;
}
