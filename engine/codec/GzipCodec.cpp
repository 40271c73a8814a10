/*
 * Packs and unpacks gzip data by driving zlib through the shared pump. A stream object made for
 * one direction lives for a single call, and the pump repeats its Step until zlib reports the end
 * or an error. Only decoding has an output limit.
 */
#include "engine/codec/GzipCodec.h"

#include <zlib.h>

#include <cstdint>
#include <string>

#include "engine/codec/detail/CodecPump.h"

namespace eng {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with the gzip wrapper

// Owns a zlib stream for one run, in either direction.
class ZlibStream {
 public:
  // The zeroed z_stream gives zlib its default allocator and an empty input, both of which must be
  // set before inflateInit2. A failed start leaves ok_ false, and the destructor then ends
  // nothing.
  explicit ZlibStream(bool inflating) : inflating_(inflating) {
    ok_ = inflating ? inflateInit2(&strm_, kGzipWindow) == Z_OK
                    : deflateInit2(&strm_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8,
                                   Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~ZlibStream() {
    if (!ok_) return;
    if (inflating_)
      inflateEnd(&strm_);
    else
      deflateEnd(&strm_);
  }
  // zlib's internal state points back at its z_stream, so a copied object could not be used or
  // ended properly.
  ZlibStream(const ZlibStream&) = delete;
  ZlibStream& operator=(const ZlibStream&) = delete;
  bool Ok() const { return ok_; }

  detail::CodecStep Step(detail::CodecWindow& window, bool inputEnded) {
    strm_.next_in = const_cast<Bytef*>(window.nextIn);
    // The narrowing loses nothing, as the pump offers at most 64 KiB at a time.
    strm_.avail_in = static_cast<uInt>(window.availIn);
    strm_.next_out = window.nextOut;
    strm_.avail_out = static_cast<uInt>(window.availOut);
    // Z_FINISH must be repeated until Z_STREAM_END, which may take several output buffers.
    const int ret = inflating_ ? inflate(&strm_, Z_NO_FLUSH)
                               : deflate(&strm_, inputEnded ? Z_FINISH : Z_NO_FLUSH);
    window.nextIn = strm_.next_in;
    window.availIn = strm_.avail_in;
    window.nextOut = strm_.next_out;
    window.availOut = strm_.avail_out;
    // When inflating, this comes only after the checksum and length in the gzip trailer have
    // matched.
    if (ret == Z_STREAM_END) return detail::CodecStep::Finished();
    // No progress possible: the pump tells a truncated input from a full output buffer.
    if (ret == Z_OK || ret == Z_BUF_ERROR) return detail::CodecStep::Continue();
    // zlib may leave msg null, and a null pointer must not reach the string.
    return detail::CodecStep::Failed(std::string("gzip: ") +
                                     (strm_.msg ? strm_.msg : "damaged data"));
  }

 private:
  z_stream strm_{};
  bool inflating_;
  bool ok_ = false;
};

}  // namespace

CodecResult GzipCodec::Encode(std::istream& in, std::ostream& out) {
  ZlibStream coder(false);
  return detail::PumpCoder(coder, in, out, UINT64_MAX, "gzip");
}

CodecResult GzipCodec::Decode(std::istream& in, std::ostream& out, const CodecLimits& limits) {
  ZlibStream coder(true);
  return detail::PumpCoder(coder, in, out, limits.maxOutputBytes, "gzip");
}

}  // namespace eng
