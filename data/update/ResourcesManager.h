#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/update/AssetInfoManager.h"
#include "data/update/Request.h"
#include "data/update/ResourceCommon.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "framework/singleton/RWGlobalSingleton.h"

namespace Database {

// A resource front end for content the update client brought: queued scene loads with their
// progress, typed loads with a cache, and their release; from downloaded bundles when
// ResourceCommon::isUseAssetBundle is on, else from the app's own resources (as shipped).
class ResourcesManager : public qJ::RWGlobalSingleton<ResourcesManager> {
 public:
  using HandleFinishLoadLevel = Request::HandleFinishLoadLevel;

  bool mInit = false;                                 // the asset index exists
  std::shared_ptr<Request> mCurrentRequest;           // the scene load in progress
  std::deque<std::shared_ptr<Request>> mAllRequests;  // waiting scene loads, first in first out
  std::unique_ptr<AssetInfoManager> mAssetInfoManager;

  void OnCreate() override;
  void OnFrame() override;

  void Init();
  // Queues a load of "Assets/Scenes/<path>.vantor" and returns its handle at once.
  std::shared_ptr<ResourceAsyncOperation> LoadLevel(const std::string& path,
                                                    HandleFinishLoadLevel handle, bool needAsync,
                                                    bool needAddtive);
  void HandleRequest();
  void HandleResponse() { mCurrentRequest = nullptr; }

  // A typed load by resource path, cached; none when missing (and kept as none).
  template <class T>
  std::shared_ptr<T> LoadImmediate(const std::string& path) {
    if (!ResourceCommon::isUseAssetBundle)
      return mAssetInfoManager->LoadObjectFromResources<T>(GetWorld().GetResources(), path);
    return mAssetInfoManager->LoadObjectFromAssetBundle<T>(Entry(ProjectPath<T>(path)));
  }
  template <class T>
  void Release(const std::string& path) {
    if (!ResourceCommon::isUseAssetBundle)
      mAssetInfoManager->ReleaseResourceAsset(path);
    else
      mAssetInfoManager->ReleaseAssetBundleAsset(ProjectPath<T>(path));
  }
  eng::AsyncOperation ReleaseAll();

  // The persistent file's text, or none when it does not exist.
  static std::optional<std::string> Open(std::string_view path);

 private:
  template <class T>
  static std::string ProjectPath(const std::string& path) {
    return "Assets/Resources/" + path + AssetInfo::GetAssetSuffixByType<T>();
  }
  // The index's entry; throws std::out_of_range for a path it does not hold.
  AssetInfo& Entry(const std::string& projectPath) const;
  eng::Routine LoadScene(std::shared_ptr<Request> request);
};

}  // namespace Database
