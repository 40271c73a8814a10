#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// A target's own folder for its inputs, one per target and process. Logging goes quiet too:
// every rejected input logs its error, and the run is about crashes.
inline std::filesystem::path MakeFolder(std::string_view target) {
  auto folder = std::filesystem::temp_directory_path() /
                ("fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  eng::Log::SetStderrLevel(eng::LogLevel::Silent);
  return folder;
}

// The input as the file's whole content.
inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
