#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

// A downloaded content package held in memory. Unloading it drops its file data; with
// `unloadAllLoadedObjects` the objects taken from it go too. An unloaded bundle counts as none.
class AssetBundle {
 public:
  // The bundle in the file, or nothing when the file cannot be read.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::byte> bytes);

  bool IsLoaded() const { return loaded_; }
  // The file data while it is held (empty once unloaded, or after Unload(false)).
  const std::vector<std::byte>& Data() const { return data_; }
  void Unload(bool unloadAllLoadedObjects);

 private:
  explicit AssetBundle(std::vector<std::byte> bytes) : data_(std::move(bytes)) {}
  std::vector<std::byte> data_;
  bool loaded_ = true;
};

}  // namespace eng
