#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace vq::SDK {

// Host texts as log lines quote them: the host may send a field of any length, and a log line
// must stay a line.
struct LogText {
  static constexpr std::size_t kShown = 40;  // characters kept

  static std::string Cut(std::string_view text) {
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " bytes)";
  }
};

}  // namespace vq::SDK
