#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// The player's saved values: 32-bit ints, 32-bit floats and strings by key. Every value is read
// into memory when the store opens; gets and sets work on memory only, and Save() writes the keys
// changed since the last save to disk in one transaction. Main thread only.
//
// A key holds one type at a time: a set of another type replaces it, and reading a key as a type
// it does not hold answers the caller's default (an int read as float answers the default, it is
// not converted). Floats read back bit for bit as written.
class PreferenceStore {
 public:
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Opening; neither throws, and both always give a usable store.
  // The store in `file` (created with its folder when missing). A file that is corrupt, not a
  // database or of another schema is renamed to "<file>.corrupt-<UTC timestamp>" with one error
  // logged, and the store starts empty. A file that cannot be opened at all (permissions, held by
  // another process) is left untouched and the store lives in memory only; its saves fail.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
  // A store that never touches disk (tests); Save() succeeds and writes nothing.
  static std::unique_ptr<PreferenceStore> InMemory();

  // Reading: the stored value, or `fallback` when the key is absent or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  bool HasKey(std::string_view key) const;

  // Writing, in memory until the next Save().
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Saving. Writes the changed and deleted keys in one transaction; does nothing when nothing
  // changed. On failure (disk full, read-only) logs an error naming the file, keeps every value
  // and keeps the changes pending so the next Save() retries them. Destroying the store does
  // not save.
  bool Save();
  bool HasUnsavedChanges() const;
  // The file the store was opened on; empty for InMemory().
  const std::filesystem::path& File() const;
  // False for InMemory() and for a store that fell back to memory because its file was unusable.
  bool IsPersistent() const;

 private:
  struct State;
  explicit PreferenceStore(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace eng
