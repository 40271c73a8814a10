// Downloaded bundles are outside data: whatever bytes arrive, unpacking them (the ".lzma" alone
// layout in place, gzip and bzip2) must end in the unpacked file or a clean error, within the
// output and memory limits, never a crash. The first byte picks the container.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/update/GzipHelper.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path folder = fuzz::MakeFolder("update_unpack");
  if (size == 0) return 0;
  const eng::CodecLimits limits{.maxOutputBytes = 1u << 20, .maxDecoderMemory = 16u << 20};
  const std::filesystem::path packed = folder / "bundle.bytes";
  const std::filesystem::path unpacked = folder / "bundle.out";
  fuzz::WriteInput(packed, data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      (void)Database::GzipHelper::UnLZMAFile(packed.string(), limits);
      break;
    case 1: {
      const std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(data + 1),
                                         reinterpret_cast<const std::byte*>(data + size));
      (void)Database::GzipHelper::GzipDecompress(bytes, limits);
      (void)Database::GzipHelper::UnGzipFile(packed.string(), unpacked.string(), limits);
      break;
    }
    default:
      (void)Database::GzipHelper::UnBzipFile(packed.string(), unpacked.string(), limits);
      break;
  }
  return 0;
}
