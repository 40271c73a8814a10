// Mesh files are authored content read at load time; bad ones must give an error, not a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::MeshData mesh;
  std::string error;
  const bool ok = eng::MeshFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", mesh, error);
  // Whatever is accepted must be safe to hand to a renderer.
  if (ok && !mesh.Problem().empty()) __builtin_trap();
  if (!ok && error.empty()) __builtin_trap();
  return 0;
}
