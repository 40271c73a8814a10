/*
 * Turns text into pairs of letters and back, and checks typed codes. Both directions share the
 * alphabet's order, so changing it would make existing codes decode differently.
 */
#include "data/model/Base24.h"

namespace Database {
namespace {

constexpr unsigned kBase = 24;
constexpr unsigned kAsciiEnd = 128;

}  // namespace

std::string Base24::Encode(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    // The unsigned cast keeps a negative char from becoming a huge index. 'H' is 72, so 3 and 0,
    // giving "DA".
    const unsigned value = static_cast<unsigned char>(c);
    out += kAlphabet[value / kBase];
    out += kAlphabet[value % kBase];
  }
  return out;
}

std::optional<std::string> Base24::Decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const std::size_t high = kAlphabet.find(text[i]);
    const std::size_t low = kAlphabet.find(text[i + 1]);
    if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
    const std::size_t value = high * kBase + low;
    // Two symbols can reach 23 * 24 + 23 = 575. "FH" is 127 and passes; "FJ" is 128 and is
    // refused.
    if (value >= kAsciiEnd) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

bool Base24::IsValideCode(std::string_view code, std::string_view extra) {
  for (const char c : code)
    if (!IsSymbol(c) && extra.find(c) == std::string_view::npos) return false;
  return true;
}

}  // namespace Database
