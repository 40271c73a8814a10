#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vq::SDK {

// Whole numbers in the texts the host sends: decimal digits with an optional sign, white space
// around them allowed; anything else, or a number out of range, is no number.
class DecimalText {
 public:
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::string_view Trim(std::string_view text);
};

}  // namespace vq::SDK
