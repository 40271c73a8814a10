#include "engine/core/AssetBundle.h"

#include "engine/core/Resources.h"

namespace eng {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
  std::vector<std::byte> bytes;
  if (!Resources::ReadFile(file, bytes)) return nullptr;
  return LoadFromMemory(std::move(bytes));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::byte> bytes) {
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(bytes)));
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  data_.clear();
  data_.shrink_to_fit();
  // Without the loaded objects' release the bundle stays usable for what was taken from it.
  if (unloadAllLoadedObjects) loaded_ = false;
}

}  // namespace eng
