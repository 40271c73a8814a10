#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Database {

// The text encoding of invite codes: each character becomes two symbols of a 24-symbol alphabet
// (its value divided by 24, then the remainder).
class Base24 {
 public:
  // 24 capital letters: I and O are left out, since they read like 1 and 0.
  static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ";

  static std::string Encode(std::string_view text);
  // None for an odd length, a symbol outside the alphabet, or a pair that is no ASCII character.
  static std::optional<std::string> Decode(std::string_view text);
  // Every character is an alphabet symbol or one of `extra`.
  static bool IsValideCode(std::string_view code, std::string_view extra);
  static bool IsSymbol(char c) { return kAlphabet.find(c) != std::string_view::npos; }
};

}  // namespace Database
