#pragma once
#include <filesystem>
#include <string_view>

namespace eng {

// The folder that holds every file the game writes: the preference store, logs, downloaded
// content. By default the game's own folder in the user's data home; the "--data-dir DIR" flag
// puts everything in DIR instead. A value, made once at start-up and handed to whoever writes.
class DataFolder {
 public:
  static constexpr std::string_view kGameFolder = "lone-soldier";            // under the data home
  static constexpr std::string_view kPreferencesFile = "preferences.sqlite";  // the preference store

  // Everything under `root` itself (the "--data-dir" override).
  explicit DataFolder(std::filesystem::path root);

  // "$XDG_DATA_HOME/lone-soldier" when XDG_DATA_HOME is an absolute path, else
  // "$HOME/.local/share/lone-soldier" (the account's home when HOME is unset).
  static DataFolder Default();
  // The same rule over given values, so it is checked without reading the process environment.
  // With neither usable, the game folder relative to the working folder.
  static DataFolder ForEnvironment(std::string_view xdgDataHome, std::string_view home);
  // The "--data-dir" value when one was given (non-empty), else Default().
  static DataFolder Resolve(const std::filesystem::path& dataDirFlag);

  const std::filesystem::path& Root() const { return root_; }
  // A file or folder inside the data folder.
  std::filesystem::path PathOf(std::string_view relative) const { return root_ / relative; }
  std::filesystem::path PreferencesFile() const { return PathOf(kPreferencesFile); }
  // Makes the folder and its parents when missing; logs an error naming it and returns false
  // when that fails.
  bool Create() const;

 private:
  std::filesystem::path root_;
};

}  // namespace eng
