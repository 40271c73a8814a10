// Baked navmeshes are content files the game reads at a level's start: any bytes must be refused
// with a message naming the file and field, or give a mesh that answers path queries, never
// crash. The first byte picks what the rest is: even, a bare tile as the navmesh library packs
// it (the checks before the library reads it in place); odd, a header and a compressed tile
// separated by a NUL byte (the whole reader, expecting the geometry of the first seed's map).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavMesh.h"

namespace {

// The geometry CRC-32 in the header of the seed "city_files" (Scene_city's bake).
constexpr std::uint32_t kSeedGeometryCrc = 0x98c43ba5;

void Walk(const eng::NavMesh& mesh) {
  const eng::Vector3 probes[] = {{0, 0, 0}, {12, 0, -7}, {-25, 1, 30}, {3, 5, 3}};
  std::vector<eng::Vector3> corners;
  for (const auto& from : probes) {
    eng::Vector3 onMesh;
    mesh.Snap(from, onMesh);
    for (const auto& to : probes) mesh.FindPath(from, to, corners);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const auto* bytes = reinterpret_cast<const std::byte*>(data + 1);
  const std::size_t rest = size - 1;
  std::string error;
  std::shared_ptr<eng::NavMesh> mesh;
  if (data[0] % 2 == 0) {
    mesh = eng::NavMesh::FromTile(bytes, rest, eng::NavBuildSettings{}, error);
  } else {
    const std::string_view all(reinterpret_cast<const char*>(bytes), rest);
    const std::size_t split = std::min(all.find('\0'), rest);
    const std::span<const std::byte> packed(bytes + std::min(split + 1, rest),
                                            rest - std::min(split + 1, rest));
    mesh = eng::NavBakeFile::Read(all.substr(0, split), packed, "fuzz.navmesh.json",
                                  {eng::NavBuildSettings{}, kSeedGeometryCrc}, error);
  }
  if (!mesh) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  Walk(*mesh);
  return 0;
}
