#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/update/AssetInfo.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"

namespace Database {

// The index of the local asset list (by project path and by bundle identifier) and the
// bookkeeping of loaded bundles and of resources loaded without bundles.
class AssetInfoManager {
 public:
  using Entry = std::shared_ptr<AssetInfo>;

  std::map<std::string, Entry> mPathAssetInfos;  // project path → entry
  std::map<std::string, Entry> mGUIDAssetInfos;  // identifier → the same entries
  std::map<std::string, std::shared_ptr<eng::Asset>>
      mResourcesTemplateDic;  // resource path → loaded (or none)

  // With bundles on, reads the local asset list; throws when it is missing or malformed.
  AssetInfoManager();
  // An index with nothing in it, whatever the switches say.
  struct Empty {};
  explicit AssetInfoManager(Empty) {}

  // Reads the local list ("Asset_info.bytes" in the persistent folder) into both tables.
  void LoadAssetInfoFileXml();
  // Adds every entry of list text `text`; throws std::invalid_argument naming `file` on a
  // malformed list, a bad bundle name or a duplicate identifier or path.
  void ReadAssetInfo(std::string_view text, std::string_view file);

  Entry GetAssetInfoByPath(const std::string& path) const;
  Entry GetAssetInfoByGUID(const std::string& guid) const;

  // --- bundles. Dependencies missing from the index throw std::out_of_range.
  void LoadAssetBundle(AssetInfo& info, std::int64_t& loadSize);
  void LoadDependencyAssetBundle(AssetInfo& info, std::int64_t& loadSize);
  // Loads the dependencies at once and counts the scene's bundle; the returned routine loads
  // the scene's bundle from its bytes.
  eng::Routine LoadSceneAssetBundle(AssetInfo& info, std::int64_t& loadSize);
  std::shared_ptr<eng::Asset> UnLoadAssetBundle(AssetInfo& info, bool unloadAllLoadedObjects);
  void UnloadDependencyAssetBundle(AssetInfo& info, bool unloadAllLoadedObjects);
  std::int64_t GetAllAssetSize(const AssetInfo& info) const;
  void ReleaseAssetBundleAsset(const std::string& path);
  void ReleaseAssetBundleAllAsset();

  // --- resources without bundles
  template <class T>
  std::shared_ptr<T> LoadObjectFromResources(eng::Resources& resources,
                                             const std::string& filePathName) {
    auto it = mResourcesTemplateDic.find(filePathName);
    if (it == mResourcesTemplateDic.end()) {
      it = mResourcesTemplateDic.emplace(filePathName, resources.Load<T>(filePathName)).first;
    }
    return std::dynamic_pointer_cast<T>(it->second);
  }
  void ReleaseResourceAsset(const std::string& path);
  void ReleaseResourceAllAsset() { mResourcesTemplateDic.clear(); }

  template <class T>
  std::shared_ptr<T> LoadObjectFromAssetBundle(AssetInfo& info) {
    if (!info.mAsset) {
      std::int64_t loadSize = 0;
      LoadAssetBundle(info, loadSize);
      info.Load();
      UnLoadAssetBundle(info, false);
    }
    return std::dynamic_pointer_cast<T>(info.mAsset);
  }

 private:
  AssetInfo& Dependency(const AssetInfo& info, const std::string& guid) const;
};

}  // namespace Database
