#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace fuzz {

// Folders made by this process, removed when it exits (libFuzzer ends a timed run with exit()),
// so runs do not pile folders up in the temp directory.
class FolderCleanup {
 public:
  static void Remove(std::filesystem::path folder) {
    static FolderCleanup cleanup;
    cleanup.folders_.push_back(std::move(folder));
  }
  ~FolderCleanup() {
    for (const auto& folder : folders_) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }

 private:
  std::vector<std::filesystem::path> folders_;
};

// A target's own folder for its inputs, one per target and process, removed at exit. Logging
// goes quiet too: every rejected input logs its error, and the run is about crashes.
inline std::filesystem::path MakeFolder(std::string_view target) {
  auto folder = std::filesystem::temp_directory_path() /
                ("fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  FolderCleanup::Remove(folder);
  eng::Log::SetStderrLevel(eng::LogLevel::Silent);
  return folder;
}

// The input as the file's whole content.
inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
