#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/codec/CodecResult.h"

namespace eng::detail {

// The coder's view of one step: where to read and where to write. The coder advances both.
struct CodecWindow {
  const std::uint8_t* nextIn = nullptr;
  std::size_t availIn = 0;
  std::uint8_t* nextOut = nullptr;
  std::size_t availOut = 0;
};

struct CodecStep {
  enum class Status { Continue, Finished, Failed };
  Status status = Status::Continue;
  std::string error;  // when Failed

  static CodecStep Continue() { return {}; }
  static CodecStep Finished() { return {Status::Finished, {}}; }
  static CodecStep Failed(std::string why) { return {Status::Failed, std::move(why)}; }
};

// One call of the coding library; `inputEnded` is true once the whole input has been offered.
using CodecStepFn = std::function<CodecStep(CodecWindow& window, bool inputEnded)>;

// Runs `step` over `in` in chunks and writes what it produces to `out`. Every coder shares the
// same end rules: more than `maxOutput` bytes, input left after the coder's end (an over-long
// stream) and an input that ends before the coder does (a truncated one) are errors.
CodecResult PumpStream(std::istream& in, std::ostream& out, const CodecStepFn& step,
                       std::uint64_t maxOutput);

// PumpStream over a coder object with Ok() (it started) and Step(window, inputEnded).
template <class Coder>
CodecResult PumpCoder(Coder& coder, std::istream& in, std::ostream& out, std::uint64_t maxOutput,
                      const char* name) {
  if (!coder.Ok()) return CodecResult::Fail(std::string(name) + ": cannot start the coder");
  return PumpStream(
      in, out, [&](CodecWindow& w, bool ended) { return coder.Step(w, ended); }, maxOutput);
}

}  // namespace eng::detail
