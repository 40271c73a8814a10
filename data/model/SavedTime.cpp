/*
 * Stores 64-bit values as decimal text and reads them back strictly. Read asks ReadStored first
 * and calls Replace only when that yields nothing, so bad content is overwritten and the next read
 * finds a valid number.
 */
#include "data/model/SavedTime.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

std::optional<std::int64_t> SavedTime::Parse(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The end check rejects trailing characters: "12x" parses as 12 but stops before the x.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

void SavedTime::Write(eng::PreferenceStore& prefs, std::string_view key, std::int64_t value) {
  prefs.SetString(key, std::to_string(value));
}

std::optional<std::int64_t> SavedTime::ReadStored(eng::PreferenceStore& prefs, std::string_view key,
                                                   std::int64_t absent) {
  // A missing key is answered here, so it is neither logged nor replaced like unreadable content.
  if (!prefs.HasKey(key)) return absent;
  return Parse(prefs.GetString(key, ""));
}

void SavedTime::Replace(eng::PreferenceStore& prefs, std::string_view key, std::int64_t replacement) {
  constexpr std::size_t kShown = 40;  // saved text can be anything, of any length
  const std::string text = prefs.GetString(key, "(not text)");
  eng::Log::Error("saved value \"", key, "\": \"", text.substr(0, kShown), text.size() > kShown ? "..." : "",
                  "\" is not a decimal 64-bit integer; reading it as ", replacement);
  Write(prefs, key, replacement);
}

}  // namespace Database
