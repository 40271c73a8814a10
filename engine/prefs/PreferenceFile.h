#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/prefs/PreferenceValue.h"

namespace eng {

// The database file behind a PreferenceStore: reads every value when opened and writes each batch
// of changes in one transaction. Only PreferenceStore uses it; the database library stays in the
// .cpp so no header of ours exposes it.
class PreferenceFile {
 public:
  enum class OpenStatus {
    Opened,       // read, or created empty
    Unreadable,   // corrupt, not a database or not our schema: safe to move aside
    Unavailable,  // could not be opened or created (permissions, lock, I/O): leave the file alone
  };

  // One key to write: its new value, or no value to delete it.
  struct Change {
    const std::string* key = nullptr;
    const PreferenceValue* value = nullptr;  // null: delete the key
  };

  struct OpenResult {
    OpenStatus status = OpenStatus::Unavailable;
    std::unique_ptr<PreferenceFile> file;  // set when Opened
    std::string error;                     // why not, when not Opened
  };

  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  // Opens `path` (creating it and its folder when missing) and adds every stored value to
  // `values`. Rows of an unknown kind or out of range are skipped with a warning.
  static OpenResult Open(const std::filesystem::path& path, PreferenceMap& values);

  // Renames `path` and its journal files to "<path>.corrupt-<UTC timestamp>" (plus a counter when
  // that name is taken). Returns the new name, or an empty path with `error` set.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

  // One transaction: every key when `clearFirst`, then the changes. On failure nothing is
  // written, `error` says why, and false is returned.
  bool Write(bool clearFirst, std::span<const Change> changes, std::string& error);

 private:
  struct Connection;
  explicit PreferenceFile(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace eng
