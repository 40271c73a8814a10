#pragma once
#include <cstdint>
#include <iosfwd>

#include "engine/codec/CodecLimits.h"
#include "engine/codec/CodecResult.h"

namespace eng {

// The ".lzma" alone container: 5 bytes of coder properties, the unpacked length as an 8-byte
// little-endian integer, then the LZMA stream.
class LzmaAloneCodec {
 public:
  static constexpr std::size_t kHeaderBytes = 13;

  // Packs the whole of `in` (which must be seekable, so its length can go in the header) with the
  // default settings: dictionary 4 MiB, lc 3, lp 0, pb 2, 32 fast bytes.
  static CodecResult Encode(std::istream& in, std::ostream& out);
  // Unpacks one stream whose header names its real length. A length above the limit, a
  // dictionary the memory limit cannot hold, a stream shorter or longer than its header says and
  // a damaged stream are errors.
  static CodecResult Decode(std::istream& in, std::ostream& out, const CodecLimits& limits = {});
};

}  // namespace eng
