#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace eng {

// What one preference key holds: a 32-bit int, a 32-bit float or a string.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// Hashes std::string and std::string_view alike, so lookups by string_view build no string.
struct PreferenceKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PreferenceMap = std::unordered_map<std::string, PreferenceValue, PreferenceKeyHash, std::equal_to<>>;
using PreferenceKeySet = std::unordered_set<std::string, PreferenceKeyHash, std::equal_to<>>;

}  // namespace eng
