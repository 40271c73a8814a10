#pragma once
#include <cstdint>
#include <string>

namespace eng {

// How a coding run ended: the bytes written, or why it stopped (what was written so far is not
// to be used).
struct CodecResult {
  bool ok = false;
  std::string error;          // empty when ok
  std::uint64_t written = 0;  // bytes written to the output

  explicit operator bool() const { return ok; }
  static CodecResult Done(std::uint64_t written) { return {true, {}, written}; }
  static CodecResult Fail(std::string why, std::uint64_t written = 0) {
    return {false, std::move(why), written};
  }
};

}  // namespace eng
