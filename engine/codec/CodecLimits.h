#pragma once
#include <cstdint>

namespace eng {

// What a decoder may spend on one stream. Streams come from outside (downloads), so their own
// claims about their size are never trusted beyond these.
struct CodecLimits {
  std::uint64_t maxOutputBytes = 256ull << 20;   // unpacked bytes written
  std::uint64_t maxDecoderMemory = 64ull << 20;  // the LZMA decoder's dictionary and state
};

}  // namespace eng
