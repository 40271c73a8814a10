// Materials are content files: any bytes must read into a material or be refused with a
// message, never crash, and whatever reads must apply to a renderer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept for the whole run and never torn down: the engine's handle table goes first at exit.
  static eng::MeshRenderer& renderer = []() -> eng::MeshRenderer& {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    auto* world = new eng::World;
    return world->CreateObject("Part").AddComponent<eng::MeshRenderer>();
  }();
  const auto material =
      eng::MaterialAsset::Read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  if (!material) return 0;
  material->ApplyTo(renderer, size % 2 == 0);
  return 0;
}
