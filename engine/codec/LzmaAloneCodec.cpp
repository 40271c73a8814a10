/*
 * Packs and unpacks LZMA alone streams with liblzma, handling the length field of the header
 * itself. Encode measures the input first and patches that length into the encoder's output as it
 * passes by. Decode reads the header up front, checks the length against the limit, then feeds the
 * same bytes to the decoder ahead of the body. Both wrap the coder's Step in a lambda that
 * PumpStream calls.
 */
#include "engine/codec/LzmaAloneCodec.h"

#include <lzma.h>

#include <array>
#include <istream>
#include <ostream>
#include <string>

#include "engine/codec/detail/CodecPump.h"

namespace eng {
namespace {

// Also the offset of the length field, which fills header bytes 5 to 12.
constexpr std::size_t kPropertyBytes = 5;

std::string LzmaError(lzma_ret ret) {
  switch (ret) {
    case LZMA_MEM_ERROR:
      return "out of memory";
    case LZMA_MEMLIMIT_ERROR:
      return "the stream needs more decoder memory than allowed";
    case LZMA_FORMAT_ERROR:
      return "not an LZMA alone stream";
    case LZMA_OPTIONS_ERROR:
      return "unsupported LZMA properties";
    case LZMA_DATA_ERROR:
      return "damaged LZMA data";
    case LZMA_BUF_ERROR:
      return "the stream ends early (truncated)";
    default:
      return "LZMA error " + std::to_string(static_cast<int>(ret));
  }
}

// Owns a liblzma stream for one run.
struct LzmaStream {
  // The initialiser makes lzma_end valid even if no coder was ever set up, so the early returns
  // after a failed start need no flag.
  lzma_stream strm = LZMA_STREAM_INIT;
  ~LzmaStream() { lzma_end(&strm); }

  detail::CodecStep Step(detail::CodecWindow& window, bool inputEnded) {
    strm.next_in = window.nextIn;
    strm.avail_in = window.availIn;
    strm.next_out = window.nextOut;
    strm.avail_out = window.availOut;
    // LZMA_FINISH must stay in force once given, and inputEnded never returns to false.
    const lzma_ret ret = lzma_code(&strm, inputEnded ? LZMA_FINISH : LZMA_RUN);
    window.nextIn = strm.next_in;
    window.availIn = strm.avail_in;
    window.nextOut = strm.next_out;
    window.availOut = strm.avail_out;
    if (ret == LZMA_STREAM_END) return detail::CodecStep::Finished();
    if (ret == LZMA_OK) return detail::CodecStep::Continue();
    return detail::CodecStep::Failed(LzmaError(ret));
  }
};

}  // namespace

CodecResult LzmaAloneCodec::Encode(std::istream& in, std::ostream& out) {
  // The length counts from the current position, not from the start of the stream: at position 10
  // of 110 bytes it is 100. It has to be known before coding, because the header leaves first. A
  // failed tellg gives -1 and is caught below.
  const std::streampos start = in.tellg();
  in.seekg(0, std::ios::end);
  const std::streampos end = in.tellg();
  in.seekg(start);
  if (start < 0 || end < start || !in) return CodecResult::Fail("the input's length is unknown");
  const auto length = static_cast<std::uint64_t>(end - start);

  lzma_options_lzma options{};
  // The preset fills every option, including the match finder and mode that are not set below, so
  // it must come before the overrides.
  if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT)) return CodecResult::Fail("no LZMA preset");
  options.dict_size = 1u << 22;
  options.lc = 3;
  options.lp = 0;
  options.pb = 2;
  options.nice_len = 32;
  LzmaStream coder;
  if (const lzma_ret ret = lzma_alone_encoder(&coder.strm, &options); ret != LZMA_OK) {
    return CodecResult::Fail(LzmaError(ret));
  }
  // The library writes "length unknown" into the header; the real length goes in its place.
  std::uint64_t emitted = 0;
  // Rewrites the bytes while they are still in the pump's output buffer, before they are written
  // out. The count of emitted bytes lives outside the lambda, so the header is found even if it is
  // spread over several steps.
  auto step = [&](detail::CodecWindow& window, bool inputEnded) {
    std::uint8_t* first = window.nextOut;
    detail::CodecStep result = coder.Step(window, inputEnded);
    for (std::uint8_t* p = first; p != window.nextOut; ++p, ++emitted) {
      // Lowest byte first: for a length of 1000 (0x3E8), byte 5 becomes 0xE8, byte 6 becomes 0x03
      // and bytes 7 to 12 become 0.
      if (emitted >= kPropertyBytes && emitted < kHeaderBytes) {
        *p = static_cast<std::uint8_t>(length >> (8 * (emitted - kPropertyBytes)));
      }
    }
    return result;
  };
  return detail::PumpStream(in, out, step, UINT64_MAX);
}

CodecResult LzmaAloneCodec::Decode(std::istream& in, std::ostream& out, const CodecLimits& limits) {
  std::array<std::uint8_t, kHeaderBytes> header{};
  in.read(reinterpret_cast<char*>(header.data()), kHeaderBytes);
  if (in.gcount() != static_cast<std::streamsize>(kHeaderBytes)) {
    return CodecResult::Fail("shorter than the 13-byte LZMA header");
  }
  std::uint64_t length = 0;
  // Bytes 00 10 followed by six zeros give 0x1000, or 4096.
  for (std::size_t i = 0; i < 8; ++i)
    length |= std::uint64_t{header[kPropertyBytes + i]} << (8 * i);
  // All bits set is the format's mark for an unknown length, so this is tested before the limit to
  // give the fitting message.
  if (length == UINT64_MAX) return CodecResult::Fail("the header gives no unpacked length");
  if (length > limits.maxOutputBytes) {
    return CodecResult::Fail("the header's unpacked length " + std::to_string(length) +
                             " is above the limit of " + std::to_string(limits.maxOutputBytes) +
                             " bytes");
  }

  LzmaStream coder;
  if (const lzma_ret ret = lzma_alone_decoder(&coder.strm, limits.maxDecoderMemory);
      ret != LZMA_OK) {
    return CodecResult::Fail(LzmaError(ret));
  }
  // The header goes to the decoder first: it checks the properties and the dictionary's memory.
  std::size_t headerFed = 0;
  auto step = [&](detail::CodecWindow& window, bool inputEnded) {
    if (headerFed < kHeaderBytes) {
      // The header window shares the pump's output space, so its output position is copied back
      // afterwards. The input is not declared ended, since the body follows.
      detail::CodecWindow head{header.data() + headerFed, kHeaderBytes - headerFed, window.nextOut,
                               window.availOut};
      const detail::CodecStep fed = coder.Step(head, false);
      // Counts what was taken: with 3 bytes left over it is 10, and the next step goes on from
      // byte 10.
      headerFed = kHeaderBytes - head.availIn;
      window.nextOut = head.nextOut;
      window.availOut = head.availOut;
      // Once the header is consumed, the same step goes on to the body, so the pump can judge
      // progress by its own window.
      if (fed.status != detail::CodecStep::Status::Continue || headerFed < kHeaderBytes) return fed;
    }
    return coder.Step(window, inputEnded);
  };
  CodecResult result = detail::PumpStream(in, out, step, limits.maxOutputBytes);
  // A clean end from the decoder is not enough; the bytes written must also match the header, so
  // 90 bytes under a header of 100 fail.
  if (result && result.written != length) {
    return CodecResult::Fail("unpacked " + std::to_string(result.written) +
                                 " bytes where the header says " + std::to_string(length),
                             result.written);
  }
  return result;
}

}  // namespace eng
