/*
 * Keeps saved values in memory and sends only the differences to disk. Opening fills a map through
 * PreferenceFile; gets read that map, and sets and deletes change it while noting the affected
 * keys. Save() turns those notes into one batch and forgets them only once the batch is written. A
 * store with no PreferenceFile behind it still serves gets and sets, and the file path then
 * decides whether its saves succeed or fail.
 */
#include "engine/prefs/PreferenceStore.h"

#include <bit>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferenceValue.h"

namespace eng {
namespace {

// Floats compare by their bits, so NaN equals itself and -0 differs from 0.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    // With == a set of -0 over 0 would be dropped as no change, and setting NaN over the same NaN
    // would mark the key dirty every time.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
  } else {
    return a == b;
  }
}

}  // namespace

// The dirty set holds key names only; Save() looks up the value at that moment. A key set three
// times between saves is written once, with its last value.
struct PreferenceStore::State {
  std::filesystem::path file;            // empty for a store made in memory
  std::unique_ptr<PreferenceFile> disk;  // null while the store lives in memory only
  PreferenceMap values;                  // every key's current value
  PreferenceKeySet dirty;                // keys set or deleted since the last successful save
  bool clearPending = false;             // DeleteAll since the last successful save
  bool toldUnsaved = false;              // the store without a file has said its saves fail

  template <class T>
  const T* Find(std::string_view key) const {
    // An absent key and a key of another type both give null, which is how the getters reach their
    // fallback. The pointer is into the map, so it must not be kept across a change.
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  void MarkDirty(std::string_view key) {
    // The lookup takes the view as it is, so a key that is already dirty costs no string.
    if (!dirty.contains(key)) dirty.emplace(key);
  }

  template <class T>
  void Set(std::string_view key, T value) {
    const auto it = values.find(key);
    if (it == values.end()) {
      values.emplace(std::string(key), PreferenceValue(std::move(value)));
    } else {
      // Writing the value a key already holds changes nothing, so the next save stays empty.
      const T* held = std::get_if<T>(&it->second);
      // A held value of another type gives null here and is replaced: a key holding int 1 that is
      // set to float 1 becomes dirty.
      if (held && SameValue(*held, value)) return;
      it->second = std::move(value);
    }
    MarkDirty(key);
  }
};

PreferenceStore::PreferenceStore(std::unique_ptr<State> state) : state_(std::move(state)) {}
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
  auto state = std::make_unique<State>();
  state->file = file;
  const std::string name = file.string();
  std::error_code sizeError;
  // Must be measured before the open below, which may turn the empty file into a database. With
  // the error code a missing file yields false instead of throwing.
  const bool wasEmpty = std::filesystem::is_regular_file(file, sizeError) &&
                        std::filesystem::file_size(file, sizeError) == 0;
  auto opened = PreferenceFile::Open(file, state->values);
  if (wasEmpty && opened.file)
    Log::Warning("PreferenceStore: ", name,
                 " was an empty file (0 bytes, no saved values); a new store was made in it");
  if (opened.status == PreferenceFile::OpenStatus::Unavailable) {
    Log::Error("PreferenceStore: cannot open ", name, " (", opened.error,
               "); the file is left as it is and this run keeps its values in memory without saving");
  } else if (opened.status == PreferenceFile::OpenStatus::Unreadable) {
    // Copied because the second open overwrites `opened`, and the messages below still need the
    // first reason.
    const std::string readError = opened.error;
    std::string moveError;
    // A read that failed partway may already have added some values.
    state->values.clear();
    const auto aside = PreferenceFile::MoveAside(file, moveError);
    if (!aside.empty()) opened = PreferenceFile::Open(file, state->values);
    // Tested first because `opened.file` is null in this case too; the next branch is for a file
    // that was moved but not replaced.
    if (aside.empty()) {
      Log::Error("PreferenceStore: ", name, " cannot be read (", readError, ") nor moved aside (", moveError,
                 "); this run starts empty in memory without saving");
    } else if (!opened.file) {
      Log::Error("PreferenceStore: ", name, " cannot be read (", readError, "); moved it to ", aside.string(),
                 " but cannot create a fresh store (", opened.error, "); this run starts empty in memory without saving");
    } else {
      Log::Error("PreferenceStore: ", name, " cannot be read (", readError, "); moved it to ", aside.string(),
                 " and started an empty store");
    }
  }
  // Without a file the run starts empty, never with part of what was read.
  if (!opened.file) state->values.clear();
  state->disk = std::move(opened.file);
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(state)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  // Path and disk both stay empty, and Save() knows a memory-only store by that.
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::make_unique<State>()));
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const auto* value = state_->Find<std::int32_t>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = state_->Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = state_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return state_->values.contains(key); }

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { state_->Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { state_->Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { state_->Set(key, std::string(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = state_->values.find(key);
  // An absent key needs no write, so deleting it leaves the store unchanged.
  if (it == state_->values.end()) return;
  state_->values.erase(it);
  state_->MarkDirty(key);
}

void PreferenceStore::DeleteAll() {
  state_->values.clear();
  // Earlier changes are covered by the clear. After set a, DeleteAll, set b, only b is dirty, and
  // Save() clears the file and then writes b.
  state_->dirty.clear();
  state_->clearPending = true;
}

bool PreferenceStore::Save() {
  State& s = *state_;
  if (s.dirty.empty() && !s.clearPending) return true;
  if (!s.disk && s.file.empty()) {
    // Dropping the notes makes HasUnsavedChanges() answer false after a save here as well.
    s.dirty.clear();
    s.clearPending = false;
    return true;
  }
  if (!s.disk) {
    // Said once: every later save fails the same way.
    if (!std::exchange(s.toldUnsaved, true))
      Log::Error("PreferenceStore: not saved: ", s.file.string(),
                 " could not be used when the game started; ",
                 "changes stay in memory only for the rest of this run");
    return false;
  }
  std::vector<PreferenceFile::Change> changes;
  changes.reserve(s.dirty.size());
  for (const std::string& key : s.dirty) {
    const auto it = s.values.find(key);
    // A dirty key no longer in the map was deleted, so it goes out with a null value. The pointers
    // refer into `dirty` and `values`, so neither may change before Write returns.
    changes.push_back({&key, it == s.values.end() ? nullptr : &it->second});
  }
  std::string error;
  if (!s.disk->Write(s.clearPending, changes, error)) {
    Log::Error("PreferenceStore: saving ", s.file.string(), " failed (", error, "); ", s.dirty.size(),
               " changed keys are kept for the next save");
    return false;
  }
  // Reached only after a successful write; the early returns on failure leave both for the retry.
  s.dirty.clear();
  s.clearPending = false;
  return true;
}

bool PreferenceStore::HasUnsavedChanges() const { return !state_->dirty.empty() || state_->clearPending; }
const std::filesystem::path& PreferenceStore::File() const { return state_->file; }
bool PreferenceStore::IsPersistent() const { return state_->disk != nullptr; }

}  // namespace eng
