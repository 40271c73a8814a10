#pragma once
#include <iosfwd>

#include "engine/codec/CodecLimits.h"
#include "engine/codec/CodecResult.h"

namespace eng {

// gzip streams (one member).
class GzipCodec {
 public:
  static CodecResult Encode(std::istream& in, std::ostream& out);
  // A damaged, truncated or over-long stream, or more output than the limit, is an error.
  static CodecResult Decode(std::istream& in, std::ostream& out, const CodecLimits& limits = {});
};

}  // namespace eng
