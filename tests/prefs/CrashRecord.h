#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace eng {

// What the crash child saves for counter n, and the check that a store holds exactly one such
// save: every key of one Save() must come from the same n, of every type, deletes included.
class CrashRecord {
 public:
  static constexpr int kBulkKeys = 40;  // enough for a save to span several pages

  static void Write(PreferenceStore& store, std::int32_t n) {
    store.SetInt("counter", n);
    store.SetString("counter_text", std::to_string(n));
    store.SetFloat("counter_float", static_cast<float>(n));
    for (int i = 0; i < kBulkKeys; ++i) store.SetString(BulkKey(i), std::string(64, static_cast<char>('a' + (n + i) % 26)));
    if (n % 2) {
      store.SetInt("odd", n);
    } else {
      store.DeleteKey("odd");
    }
  }

  // The stored counter when the store holds one whole save (0 for an empty store); nothing
  // when its keys disagree.
  static std::optional<std::int32_t> Read(const PreferenceStore& store) {
    const std::int32_t n = store.GetInt("counter", 0);
    if (n == 0) return store.HasKey("counter_text") ? std::nullopt : std::optional<std::int32_t>(0);
    bool whole = store.GetString("counter_text", "") == std::to_string(n) &&
                 store.GetFloat("counter_float", -1.0f) == static_cast<float>(n) &&
                 store.HasKey("odd") == (n % 2 != 0) && (n % 2 == 0 || store.GetInt("odd", 0) == n);
    for (int i = 0; i < kBulkKeys && whole; ++i) {
      whole = store.GetString(BulkKey(i), "") == std::string(64, static_cast<char>('a' + (n + i) % 26));
    }
    return whole ? std::optional<std::int32_t>(n) : std::nullopt;
  }

 private:
  static std::string BulkKey(int i) { return "bulk_" + std::to_string(i); }
};

}  // namespace eng
