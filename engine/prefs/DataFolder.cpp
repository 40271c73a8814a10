/*
 * Picks the root folder for the game's files and creates it on request. Resolve prefers the
 * command-line folder, then Default gathers the environment values and leaves the choice to
 * ForEnvironment. Choosing a folder touches no disk; Create does that separately.
 */
#include "engine/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Unset and empty variables look the same to callers.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The account's home from the user database, for sessions started without HOME.
std::string AccountHome() {
  // sysconf gives -1 when there is no fixed limit, hence the fallback size.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A missing account is reported as success with found left null, so both are checked. The home
  // string lies inside buffer and is copied out on return.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

DataFolder DataFolder::Default() {
  std::string home(Environment("HOME"));
  if (home.empty()) home = AccountHome();
  const DataFolder folder = ForEnvironment(Environment("XDG_DATA_HOME"), home);
  if (folder.Root().is_relative()) {
    Log::Warning("DataFolder: neither XDG_DATA_HOME nor a home folder is known; writing to ",
                 folder.Root().string(), " under the working folder");
  }
  return folder;
}

DataFolder DataFolder::ForEnvironment(std::string_view xdgDataHome, std::string_view home) {
  // Relative XDG values are to be ignored, so a stray setting cannot scatter files.
  const std::filesystem::path xdg(xdgDataHome);
  // "/data" gives "/data/lone-soldier", while "data" falls through to the home folder.
  if (xdg.is_absolute()) return DataFolder(xdg / kGameFolder);
  if (!home.empty()) return DataFolder(std::filesystem::path(home) / ".local" / "share" / kGameFolder);
  return DataFolder(std::filesystem::path(kGameFolder));
}

DataFolder DataFolder::Resolve(const std::filesystem::path& dataDirFlag) {
  // The flag's folder is used as given, without the game folder appended.
  return dataDirFlag.empty() ? Default() : DataFolder(dataDirFlag);
}

bool DataFolder::Create() const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  // The error code decides, because create_directories also returns false when the folder already
  // exists.
  if (!ec) return true;
  Log::Error("DataFolder: cannot create ", root_.string(), ": ", ec.message());
  return false;
}

}  // namespace eng
