#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {
class PreferenceStore;
}

namespace Database {

// A signed 64-bit value (a time or a tick count) kept as decimal text under one preference key.
// Text that does not parse would otherwise stop the feature that reads it, so it is logged once
// and replaced by the key's safe value: one that pays nothing out (for a stamp, "now").
class SavedTime {
 public:
  // The decimal text of a 64-bit integer: an optional '-' and digits, nothing else; none when
  // the text is anything else or does not fit.
  static std::optional<std::int64_t> Parse(std::string_view text);

  // The value under `key`; `absent` when the key holds nothing. Unreadable content (not decimal
  // text, or a value of another type) is logged, overwritten with `safe()` and read as that.
  template <class SafeValue>
  static std::int64_t Read(eng::PreferenceStore& prefs, std::string_view key, std::int64_t absent, SafeValue&& safe) {
    if (const auto value = ReadStored(prefs, key, absent)) return *value;
    const std::int64_t replacement = safe();
    Replace(prefs, key, replacement);
    return replacement;
  }
  static void Write(eng::PreferenceStore& prefs, std::string_view key, std::int64_t value);

 private:
  // The stored value, `absent` for no key, none when unreadable.
  static std::optional<std::int64_t> ReadStored(eng::PreferenceStore& prefs, std::string_view key, std::int64_t absent);
  static void Replace(eng::PreferenceStore& prefs, std::string_view key, std::int64_t replacement);
};

}  // namespace Database
