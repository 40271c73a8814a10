/*
 * Indexes the local asset list and loads or releases a bundle together with the bundles it depends
 * on. ReadAssetInfo builds both lookup tables, which share the same entries, so a use count
 * changed through one is seen through the other. Loads take the dependencies first and add sizes
 * to the caller's progress total; unloads walk the same dependencies. Only the directly listed
 * ones are followed, so an entry has to name every bundle it needs.
 */
#include "data/update/AssetInfoManager.h"

#include <stdexcept>

#include "data/update/ResourceCommon.h"
#include "data/update/ResourcesManager.h"
#include "data/update/UpdateFileFields.h"
#include "engine/core/Log.h"

namespace Database {

AssetInfoManager::AssetInfoManager() {
  if (ResourceCommon::isUseAssetBundle) LoadAssetInfoFileXml();
}

void AssetInfoManager::LoadAssetInfoFileXml() {
  const std::string file = ResourceCommon::GetAssetInfoFileName(true);
  const std::optional<std::string> text = ResourcesManager::Open(file);
  if (!text)
    throw std::invalid_argument(ResourceCommon::GetPersistPath(file) +
                                ": the local asset list is missing");
  ReadAssetInfo(*text, file);
}

void AssetInfoManager::ReadAssetInfo(std::string_view text, std::string_view file) {
  const eng::XmlElement root = UpdateFileFields::Root(text, file);
  // Entries gather in local tables first, because a bad element or a duplicate can throw halfway
  // through the list.
  std::map<std::string, Entry> byPath;
  std::map<std::string, Entry> byGuid;
  for (const eng::XmlElement& element : UpdateFileFields::Entries(root, file)) {
    auto info = std::make_shared<AssetInfo>();
    info->Import(element, file);
    if (!byPath.emplace(info->mPath, info).second) {
      throw std::invalid_argument(std::string(file) + ": the path \"" + info->mPath +
                                  "\" is listed twice");
    }
    if (!byGuid.emplace(info->mAssetGUID, info).second) {
      throw std::invalid_argument(std::string(file) + ": the guid \"" + info->mAssetGUID +
                                  "\" is listed twice");
    }
  }
  // A list that fails leaves the index as it was.
  mPathAssetInfos.merge(byPath);
  // merge moves over only the keys the index lacks, so an entry already indexed by an earlier list
  // keeps its place and its loading state.
  mGUIDAssetInfos.merge(byGuid);
}

AssetInfoManager::Entry AssetInfoManager::GetAssetInfoByPath(const std::string& path) const {
  auto it = mPathAssetInfos.find(path);
  return it == mPathAssetInfos.end() ? nullptr : it->second;
}

AssetInfoManager::Entry AssetInfoManager::GetAssetInfoByGUID(const std::string& guid) const {
  auto it = mGUIDAssetInfos.find(guid);
  return it == mGUIDAssetInfos.end() ? nullptr : it->second;
}

// The reference stays valid as long as the index holds the entry. It is mutable although the
// method is const, since the table's constness does not reach through the shared pointer.
AssetInfo& AssetInfoManager::Dependency(const AssetInfo& info, const std::string& guid) const {
  Entry entry = GetAssetInfoByGUID(guid);
  if (!entry)
    throw std::out_of_range("bundle " + info.mAssetGUID + " depends on " + guid +
                            ", which the asset list lacks");
  return *entry;
}

// Dependencies go first so that they are in place when the bundle itself loads. A bundle of 100
// bytes with dependencies of 30 and 20 adds 150 to loadSize, the same figure GetAllAssetSize gives
// for it.
void AssetInfoManager::LoadAssetBundle(AssetInfo& info, std::int64_t& loadSize) {
  LoadDependencyAssetBundle(info, loadSize);
  info.LoadAssetBundle();
  loadSize += info.mSize;
}

void AssetInfoManager::LoadDependencyAssetBundle(AssetInfo& info, std::int64_t& loadSize) {
  for (const std::string& guid : info.mDependencys) {
    AssetInfo& dependency = Dependency(info, guid);
    // Takes one use of the dependency for this parent, so a bundle shared by two loaded parents
    // stays until both have released it. Its size is added even when it was loaded before, which
    // keeps progress in step with the expected total.
    dependency.LoadAssetBundle();
    loadSize += dependency.mSize;
  }
}

eng::Routine AssetInfoManager::LoadSceneAssetBundle(AssetInfo& info, std::int64_t& loadSize) {
  LoadDependencyAssetBundle(info, loadSize);
  // Counted here because GetAssetBundleFromBytes does not touch the count; without it a later
  // unload with true would find 0 and leave the bundle loaded.
  ++info.mReferenceCount;
  return info.GetAssetBundleFromBytes();
}

std::shared_ptr<eng::Asset> AssetInfoManager::UnLoadAssetBundle(AssetInfo& info,
                                                                bool unloadAllLoadedObjects) {
  // Gives back the uses LoadAssetBundle took from the dependencies. With false no count changes,
  // and only the file data of each bundle is dropped.
  UnloadDependencyAssetBundle(info, unloadAllLoadedObjects);
  return info.UnloadAssetBundle(unloadAllLoadedObjects);
}

void AssetInfoManager::UnloadDependencyAssetBundle(AssetInfo& info, bool unloadAllLoadedObjects) {
  for (const std::string& guid : info.mDependencys)
    Dependency(info, guid).UnloadAssetBundle(unloadAllLoadedObjects);
}

std::int64_t AssetInfoManager::GetAllAssetSize(const AssetInfo& info) const {
  std::int64_t total = info.mSize;
  for (const std::string& guid : info.mDependencys) total += Dependency(info, guid).mSize;
  return total;
}

void AssetInfoManager::ReleaseAssetBundleAsset(const std::string& path) {
  Entry entry = GetAssetInfoByPath(path);
  // An unknown path is logged and ignored, but a known entry whose dependency is not indexed still
  // throws std::out_of_range from the call below.
  if (!entry) {
    eng::Log::Error("AssetBundle can't find asset!!! (", path, ")");
    return;
  }
  UnLoadAssetBundle(*entry, true);
}

void AssetInfoManager::ReleaseAssetBundleAllAsset() {
  // Each entry loses one use of its own, plus one for each entry that lists it as a dependency;
  // counts stop at 0.
  for (auto& [path, entry] : mPathAssetInfos) UnLoadAssetBundle(*entry, true);
}

void AssetInfoManager::ReleaseResourceAsset(const std::string& path) {
  // The engine frees an asset once nothing holds it: dropping the cache's hold is the unload.
  mResourcesTemplateDic.erase(path);
}

}  // namespace Database
