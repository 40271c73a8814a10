/*
 * Reads one asset-list entry and loads or drops its bundle under a use count. Import fills the
 * fields, and BundleFile turns the identifier into a path that both the direct and the
 * routine-based load read from. Loading raises mReferenceCount, and UnloadAssetBundle with true
 * lowers it, so each load needs one matching unload.
 */
#include "data/update/AssetInfo.h"

#include <algorithm>
#include <system_error>

#include "data/update/ResourceCommon.h"
#include "data/update/UpdateFileFields.h"
#include "engine/core/Resources.h"

namespace Database {

void AssetInfo::Import(const eng::XmlElement& element, std::string_view file) {
  mPath = element.Attribute("path");
  mName = element.Attribute("name");
  mSuffix = element.Attribute("suffix");
  mAssetGUID = UpdateFileFields::BundleName(element.Attribute("guid"), "guid", file);
  mLevel = UpdateFileFields::Int(element, "level", file);
  mSize = UpdateFileFields::Int(element, "size", file);
  mDependencys.clear();
  const std::string depency = element.Attribute("depency");
  // Items stand as they are: no trimming, and an empty attribute means no dependency.
  for (std::size_t start = 0; !depency.empty() && start <= depency.size();) {
    // For "a,b" the commas come out as 1 and then 3, the length standing in for npos, so start
    // ends at 4 and the loop stops. In "a," start equals the length after the first item, so an
    // empty last item still reaches BundleName.
    const std::size_t comma = std::min(depency.find(',', start), depency.size());
    mDependencys.push_back(
        UpdateFileFields::BundleName(depency.substr(start, comma - start), "depency item", file));
    start = comma + 1;
  }
}

std::string AssetInfo::BundleFile() const {
  auto file = ResourceCommon::ResolvePersistFile(
      mAssetGUID + std::string(ResourceCommon::assetbundleFileSuffix));
  std::error_code ec;
  // The error_code form turns a failed file query into "no file" instead of an exception; callers
  // take the empty string as nothing to load.
  return file && std::filesystem::is_regular_file(*file, ec) ? file->string() : std::string();
}

void AssetInfo::LoadAssetBundle() {
  // The use is counted even if the file then proves missing, so the matching unload still
  // balances. A negative count is left alone.
  if (mReferenceCount >= 0) ++mReferenceCount;
  if (!HasAssetBundle()) GetAssetBundleFromFile();
}

void AssetInfo::GetAssetBundleFromFile() {
  const std::string file = BundleFile();
  if (!file.empty()) mAssetBundle = eng::AssetBundle::LoadFromFile(file);
}

eng::Routine AssetInfo::LoadAssetBundleAsync() {
  ++mReferenceCount;
  co_yield std::make_shared<eng::Routine>(GetAssetBundleFromBytes());
}

eng::Routine AssetInfo::GetAssetBundleFromBytes() {
  const std::string file = BundleFile();
  if (file.empty()) co_return;
  std::vector<std::byte> bytes;
  if (!eng::Resources::ReadFile(file, bytes)) co_return;
  // Loading from memory takes the engine a frame.
  co_yield nullptr;
  mAssetBundle = eng::AssetBundle::LoadFromMemory(std::move(bytes));
}

std::shared_ptr<eng::Asset> AssetInfo::UnloadAssetBundle(bool unloadAllLoadedObjects) {
  if (!unloadAllLoadedObjects) {
    // The count and the pointer stay as they are; HasAssetBundle then reports none through
    // IsLoaded, so a later load reads the file again.
    if (mAssetBundle) mAssetBundle->Unload(false);
    return mAsset;
  }
  // From a count of 2 the first call only leaves 1, and the second frees the bundle. A count
  // already at 0 stays there and nothing is released.
  if (mReferenceCount > 0 && --mReferenceCount == 0) {
    mAsset = nullptr;
    if (mAssetBundle) mAssetBundle->Unload(true);
    mAssetBundle = nullptr;
  }
  return mAsset;
}

}  // namespace Database
