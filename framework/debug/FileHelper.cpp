/*
 * Writes and reads whole files in binary mode and lists the level files of a folder. ReadFile
 * keeps the line end that WriteFile adds, so text read back is one character longer than the text
 * passed in.
 */
#include "framework/debug/FileHelper.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace qJ {

bool FileHelper::WriteFile(const std::filesystem::path& folder, std::string_view name,
                           std::string_view text) {
  // A folder error does not end the call: the stream decides whether the write failed, and the
  // folder's message only adds the reason to the log.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) out << text << '\n';
  if (!out) {
    eng::Log::Error("cannot write ", file.string(), ec ? ": " + ec.message() : std::string());
    return false;
  }
  return true;
}

std::optional<std::string> FileHelper::ReadFile(const std::filesystem::path& folder,
                                                std::string_view name) {
  std::ifstream in(folder / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> FileHelper::AllFileInfo(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error code, a missing folder yields the end iterator instead of throwing, so the loop
  // does not run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".level")
      files.push_back(entry.path());
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace qJ
