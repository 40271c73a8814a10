/*
 * Moves data between two streams through 64 KiB buffers, calling the coder's step once a round.
 * Input is refilled only when the last chunk is used up, and output is written after each step.
 * The loop ends when the step finishes or fails, a stream fails, the limit is passed or progress
 * stops.
 */
#include "engine/codec/detail/CodecPump.h"

#include <array>
#include <istream>
#include <ostream>

namespace eng::detail {

CodecResult PumpStream(std::istream& in, std::ostream& out, const CodecStepFn& step,
                       std::uint64_t maxOutput) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::array<std::uint8_t, kChunk> inBuffer{};
  std::array<std::uint8_t, kChunk> outBuffer{};
  CodecWindow window;
  bool inputEnded = false;
  std::uint64_t written = 0;
  for (;;) {
    if (window.availIn == 0 && !inputEnded) {
      in.read(reinterpret_cast<char*>(inBuffer.data()), kChunk);
      // Only bad() counts as an error, because a short last read sets the fail bit too.
      if (in.bad()) return CodecResult::Fail("cannot read the input", written);
      window.nextIn = inBuffer.data();
      window.availIn = static_cast<std::size_t>(in.gcount());
      // The end shows only on a read that returns nothing, so the last bytes are first offered
      // with inputEnded false.
      inputEnded = window.availIn == 0;
    }
    const std::size_t offered = window.availIn;
    window.nextOut = outBuffer.data();
    window.availOut = kChunk;
    const CodecStep result = step(window, inputEnded);
    const std::size_t produced = kChunk - window.availOut;
    // Written never exceeds the limit, so the subtraction cannot wrap, while a sum could near
    // UINT64_MAX. Checking before the write keeps the excess out: with a limit of 100000, a second
    // full chunk exceeds the 34464 left and 65536 bytes stay written.
    if (produced > maxOutput - written) {
      return CodecResult::Fail("more than " + std::to_string(maxOutput) + " bytes unpacked",
                               written);
    }
    out.write(reinterpret_cast<const char*>(outBuffer.data()),
              static_cast<std::streamsize>(produced));
    if (!out) return CodecResult::Fail("cannot write the output", written);
    written += produced;
    // Looked at after the write, since the finishing step may also produce bytes.
    switch (result.status) {
      case CodecStep::Status::Failed:
        return CodecResult::Fail(result.error, written);
      case CodecStep::Status::Finished:
        // Extra bytes can sit in the buffer or still be unread in the stream.
        if (window.availIn > 0 || in.peek() != std::istream::traits_type::eof()) {
          return CodecResult::Fail("data after the end of the stream", written);
        }
        return CodecResult::Done(written);
      case CodecStep::Status::Continue:
        // With the whole input offered, a step that neither reads nor writes will never finish.
        if (inputEnded && produced == 0 && window.availIn == offered) {
          return CodecResult::Fail("the stream ends early (truncated)", written);
        }
        break;
    }
  }
}

}  // namespace eng::detail
