#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qJ {

// Plain text files for the editor tools: whole files written and read in one go.
class FileHelper {
 public:
  // Creates or overwrites folder/name with `text` and a line end, making the folder when it is
  // missing. False, with the reason logged, when the file cannot be written.
  static bool WriteFile(const std::filesystem::path& folder, std::string_view name,
                        std::string_view text);
  // The whole text of folder/name; none when it cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& folder,
                                             std::string_view name);
  // The "*.level" files directly in the folder (not in its subfolders), by name; none for a
  // folder that is missing.
  static std::vector<std::filesystem::path> AllFileInfo(const std::filesystem::path& folder);
};

}  // namespace qJ
