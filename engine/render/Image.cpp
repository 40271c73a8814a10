/*
 * Holds RGBA pixels and converts them to and from PNG through stb, working in memory so that only
 * WritePng touches the disk. DecodePng puts its checks before the costly work: signature, size,
 * chunk lengths, header and side limit, and only then the full decode. WritePng builds on
 * EncodePng and takes an empty result to mean there is nothing to write.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"

// The stb implementations stay private to this file (static), so no other module's copy
// can clash with them at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace eng {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxSide = 4096;  // refuses absurd headers before any allocation

// Every chunk's declared length must fit in the bytes there are: the decoder trusts them
// and would otherwise allocate whatever a broken file claims.
bool ChunksFit(std::span<const std::uint8_t> bytes) {
  // Chunks start after the 8-byte signature, and each takes 12 bytes besides its data: length,
  // type and checksum. A 13-byte header chunk at 8 thus puts the next one at 33.
  std::size_t pos = 8;
  while (pos + 12 <= bytes.size()) {
    const std::size_t length = (std::size_t{bytes[pos]} << 24) | (std::size_t{bytes[pos + 1]} << 16) |
                               (std::size_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
    // The loop condition guarantees at least 12 bytes here, so the subtraction cannot wrap,
    // whereas adding a huge length to pos could where size_t has 32 bits.
    if (length > bytes.size() - pos - 12) return false;
    if (std::memcmp(&bytes[pos + 4], "IEND", 4) == 0) return true;
    pos += 12 + length;
  }
  // Without an end chunk, the data must stop exactly on a chunk boundary; 1 to 11 stray bytes
  // fail.
  return pos == bytes.size();
}

// The bytes without their empty image-data chunks. They carry nothing, but the decoder copies an
// empty one before any data into a buffer it has not made yet (a null pointer).
std::vector<std::uint8_t> WithoutEmptyDataChunks(std::span<const std::uint8_t> bytes) {
  // The caller must already have checked the signature, as 8 bytes are copied unconditionally.
  std::vector<std::uint8_t> kept(bytes.begin(), bytes.begin() + 8);
  std::size_t pos = 8;
  while (pos + 12 <= bytes.size()) {
    const std::size_t length = (std::size_t{bytes[pos]} << 24) |
                               (std::size_t{bytes[pos + 1]} << 16) |
                               (std::size_t{bytes[pos + 2]} << 8) | bytes[pos + 3];
    // From the end chunk on (or a chunk that does not fit), the rest goes as it is.
    if (length > bytes.size() - pos - 12 || std::memcmp(&bytes[pos + 4], "IEND", 4) == 0) break;
    const bool emptyData = length == 0 && std::memcmp(&bytes[pos + 4], "IDAT", 4) == 0;
    if (!emptyData)
      kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                  bytes.begin() + static_cast<std::ptrdiff_t>(pos + 12 + length));
    pos += 12 + length;
  }
  // pos sits at the first chunk not handled, so this copies the end chunk and whatever follows it,
  // or a tail shorter than 12 bytes.
  kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end());
  return kept;
}

// Rounds to nearest after clamping: 0.5 gives 127.5 and so 128, while 1.7 gives 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
  pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], rgba, 4);
}

std::uint8_t* Image::At(int x, int y) {
  assert(x >= 0 && y >= 0 && x < width && y < height);
  // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
}

const std::uint8_t* Image::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width && y < height);
  return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
}

void Image::Set(int x, int y, Color c) {
  std::uint8_t* p = At(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

bool Image::DecodePng(std::span<const std::uint8_t> bytes, std::string_view fileName, Image& out,
                      std::string& error) {
  if (bytes.size() < sizeof(kPngSignature) || std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) != 0) {
    error = Log::Join(fileName, ": not a PNG file");
    return false;
  }
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = Log::Join(fileName, ": file too large");
    return false;
  }
  if (!ChunksFit(bytes)) {
    error = Log::Join(fileName, ": PNG chunk runs past the end of the file");
    return false;
  }
  // The span is pointed at this copy, so kept must live until the decode is done. It is never
  // longer than the input, so its size still fits the int that stb takes.
  const std::vector<std::uint8_t> kept = WithoutEmptyDataChunks(bytes);
  bytes = kept;
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) || w <= 0 || h <= 0) {
    error = Log::Join(fileName, ": unreadable PNG header");
    return false;
  }
  if (w > kMaxSide || h > kMaxSide) {
    error = Log::Join(fileName, ": image too large (", w, " x ", h, "; at most ", kMaxSide, " a side)");
    return false;
  }
  // The final 4 asks for RGBA whatever the file holds, which the copy below relies on.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (data == nullptr) {
    error = Log::Join(fileName, ": PNG data is corrupt (", stbi_failure_reason(), ")");
    return false;
  }
  // out is written only from here on, so a rejected file leaves it as it was.
  out.width = w;
  out.height = h;
  out.pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

std::vector<std::uint8_t> Image::EncodePng() const {
  std::vector<std::uint8_t> bytes;
  if (Empty()) return bytes;
  stbi_write_png_to_func(&AppendBytes, &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

bool Image::WritePng(const std::string& path, std::string& error) const {
  const std::vector<std::uint8_t> bytes = EncodePng();
  if (bytes.empty()) {
    error = Log::Join(path, ": nothing to write (empty image)");
    return false;
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state that the write does not clear, so one check
  // covers both.
  if (!file) {
    error = Log::Join(path, ": cannot write the file");
    return false;
  }
  return true;
}

}  // namespace eng
