/*
 * Reads whole numbers strictly, with one template for both widths: trim the text, drop a leading
 * plus, then let from_chars convert the rest.
 */
#include "platform/host/DecimalText.h"

#include <charconv>

namespace vq::SDK {
namespace {

template <class Int>
std::optional<Int> Parse(std::string_view text) {
  text = DecimalText::Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; without this check
    // "+-5" would be read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12a" stops at the a and is refused, as are an empty
  // text and an overflow.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<std::int32_t> DecimalText::ParseInt32(std::string_view text) { return Parse<std::int32_t>(text); }

std::optional<std::int64_t> DecimalText::ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::string_view DecimalText::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace vq::SDK
