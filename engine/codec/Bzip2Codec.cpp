/*
 * Packs and unpacks bzip2 data by driving libbz2 through the shared pump. Each call builds one
 * stream object for its direction; the pump checks Ok() and then repeats Step, with windows onto
 * its own buffers, until the library reports the end or an error. Encoding has no output limit,
 * while decoding is held to the caller's.
 */
#include "engine/codec/Bzip2Codec.h"

#include <bzlib.h>

#include <cstdint>
#include <string>

#include "engine/codec/detail/CodecPump.h"

namespace eng {
namespace {

constexpr int kBlockSize = 9;  // 900 kB blocks

// Owns a libbz2 stream for one run, in either direction.
class Bz2Stream {
 public:
  explicit Bz2Stream(bool decompressing) : decompressing_(decompressing) {
    // The zeroed stream struct selects the library's default allocator. The outcome is kept so
    // that the destructor ends only a stream that really started.
    ok_ = (decompressing ? BZ2_bzDecompressInit(&strm_, 0, 0)
                         : BZ2_bzCompressInit(&strm_, kBlockSize, 0, 0)) == BZ_OK;
  }
  ~Bz2Stream() {
    if (!ok_) return;
    if (decompressing_)
      BZ2_bzDecompressEnd(&strm_);
    else
      BZ2_bzCompressEnd(&strm_);
  }
  // A copy would share the library's state and end it twice.
  Bz2Stream(const Bz2Stream&) = delete;
  Bz2Stream& operator=(const Bz2Stream&) = delete;
  bool Ok() const { return ok_; }

  // Lends the window to libbz2 for one call and copies the moved pointers and counts back, which
  // is how the pump sees progress. The const_cast is needed because the library declares its input
  // pointer non-const, though it only reads there.
  detail::CodecStep Step(detail::CodecWindow& window, bool inputEnded) {
    strm_.next_in = const_cast<char*>(reinterpret_cast<const char*>(window.nextIn));
    strm_.avail_in = static_cast<unsigned>(window.availIn);
    strm_.next_out = reinterpret_cast<char*>(window.nextOut);
    strm_.avail_out = static_cast<unsigned>(window.availOut);
    // Once BZ_FINISH is given it has to be repeated until the stream end. That holds because the
    // pump never takes inputEnded back.
    const int ret = decompressing_ ? BZ2_bzDecompress(&strm_)
                                   : BZ2_bzCompress(&strm_, inputEnded ? BZ_FINISH : BZ_RUN);
    window.nextIn = reinterpret_cast<const std::uint8_t*>(strm_.next_in);
    window.availIn = strm_.avail_in;
    window.nextOut = reinterpret_cast<std::uint8_t*>(strm_.next_out);
    window.availOut = strm_.avail_out;
    if (ret == BZ_STREAM_END) return detail::CodecStep::Finished();
    // Decompressing a truncated stream also gives BZ_OK; the pump recognises it by the lack of
    // progress.
    if (ret == BZ_OK || ret == BZ_RUN_OK || ret == BZ_FINISH_OK)
      return detail::CodecStep::Continue();
    return detail::CodecStep::Failed("bzip2: " +
                                     std::string(ret == BZ_DATA_ERROR_MAGIC ? "not a bzip2 stream"
                                                 : ret == BZ_MEM_ERROR      ? "out of memory"
                                                                            : "damaged data"));
  }

 private:
  bz_stream strm_{};
  bool decompressing_;
  bool ok_ = false;
};

}  // namespace

CodecResult Bzip2Codec::Encode(std::istream& in, std::ostream& out) {
  Bz2Stream coder(false);
  return detail::PumpCoder(coder, in, out, UINT64_MAX, "bzip2");
}

CodecResult Bzip2Codec::Decode(std::istream& in, std::ostream& out, const CodecLimits& limits) {
  Bz2Stream coder(true);
  return detail::PumpCoder(coder, in, out, limits.maxOutputBytes, "bzip2");
}

}  // namespace eng
