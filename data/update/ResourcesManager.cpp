/*
 * Queues scene loads and runs them one at a time. LoadLevel only stores a request and hands back
 * its operation; OnFrame later lets HandleRequest make the front request current and start the
 * LoadScene routine, which loads bundles when they are in use, waits for the engine and then calls
 * the finish callback. mCurrentRequest acts as the lock: OnFrame starts nothing while it is set,
 * and LoadScene clears it both when it gives up and when it succeeds.
 */
#include "data/update/ResourcesManager.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/debug/MLogger.h"

namespace Database {

void ResourcesManager::OnCreate() {
  RWGlobalSingleton::OnCreate();
  Init();
}

void ResourcesManager::Init() {
  try {
    mAssetInfoManager = std::make_unique<AssetInfoManager>();
  } catch (const std::exception& e) {
    // Without its index the manager serves nothing: queued loads wait and typed loads give none.
    eng::Log::Error("ResourcesManager: ", e.what());
    // LoadImmediate, Release and ReleaseAll use this pointer without a check, so a failed index
    // still needs an object here. The return below keeps mInit false, which holds OnFrame back.
    mAssetInfoManager = std::make_unique<AssetInfoManager>(AssetInfoManager::Empty{});
    return;
  }
  mInit = true;
}

void ResourcesManager::OnFrame() {
  if (mInit && !mCurrentRequest && !mAllRequests.empty()) HandleRequest();
}

std::shared_ptr<ResourceAsyncOperation> ResourcesManager::LoadLevel(const std::string& path,
                                                                    HandleFinishLoadLevel handle,
                                                                    bool needAsync,
                                                                    bool needAddtive) {
  auto request = std::make_shared<Request>();
  request->mPath = "Assets/Scenes/" + path + ".vantor";
  request->mHandleLevel = std::move(handle);
  // The request and the caller share this operation, so the caller can follow the progress while
  // the request waits and loads.
  request->mResourceAsyncOperation =
      std::make_shared<ResourceAsyncOperation>(RequestType::LOADSCENE);
  request->needAsync = needAsync;
  request->needAddtive = needAddtive;
  mAllRequests.push_back(request);
  return request->mResourceAsyncOperation;
}

void ResourcesManager::HandleRequest() {
  mCurrentRequest = mAllRequests.front();
  mAllRequests.pop_front();
  if (mCurrentRequest->mRequestType == RequestType::LOADSCENE)
    StartRoutine(LoadScene(mCurrentRequest));
}

// The entry is returned by reference, not copied. LoadScene catches the throw and abandons its
// request.
AssetInfo& ResourcesManager::Entry(const std::string& projectPath) const {
  AssetInfoManager::Entry entry = mAssetInfoManager->GetAssetInfoByPath(projectPath);
  if (!entry) throw std::out_of_range("the asset list holds no " + projectPath);
  return *entry;
}

// The request is taken by value so that the routine's own pointer keeps it, and the operation
// referenced below, alive across the yields.
eng::Routine ResourcesManager::LoadScene(std::shared_ptr<Request> request) {
  ResourceAsyncOperation& operation = *request->mResourceAsyncOperation;
  const auto abandon = [&](std::string_view why) {
    eng::Log::Error("ResourcesManager: scene ", request->mPath, " not loaded: ", why);
    // HandleResponse may have cleared the slot during a yield and OnFrame may have filled it
    // again, so only this routine's own request is removed.
    if (mCurrentRequest == request) mCurrentRequest = nullptr;
  };
  AssetInfo* entry = nullptr;
  std::shared_ptr<eng::Routine> bundleLoad;
  std::string sceneName;
  try {
    if (ResourceCommon::isUseAssetBundle) {
      entry = &Entry(request->mPath);
      operation.mAllDependencesAssetSize = mAssetInfoManager->GetAllAssetSize(*entry);
      bundleLoad = std::make_shared<eng::Routine>(
          mAssetInfoManager->LoadSceneAssetBundle(*entry, operation.mLoadDependencesAssetSize));
    }
    sceneName = ResourceCommon::GetFileName(request->mPath, false);
  } catch (const std::exception& e) {
    abandon(e.what());
    co_return;
  }
  if (bundleLoad) {
    co_yield bundleLoad;
    operation.mLoadDependencesAssetSize += entry->mSize;
  }
  if (request->needAddtive) {
    // The engine holds one scene at a time.
    abandon("loading in addition to the open scenes is not supported");
    co_return;
  }
  // The engine builds scenes between frames only, so the plain form waits for it too; only the
  // asynchronous form hands the operation to the caller.
  const eng::AsyncOperation load = GetWorld().LoadSceneAsync(sceneName);
  if (request->needAsync) operation.asyncOperation = load;
  while (!load.IsDone()) co_yield nullptr;
  if (load.Failed()) {
    abandon("the engine could not load it");
    co_return;
  }
  operation.Complete = true;
  if (entry) mAssetInfoManager->UnLoadAssetBundle(*entry, false);
  // The slot is freed before the callback runs, so the handler finds no load of this request in
  // progress.
  if (mCurrentRequest == request) mCurrentRequest = nullptr;
  if (request->mHandleLevel) request->mHandleLevel();
}

eng::AsyncOperation ResourcesManager::ReleaseAll() {
  if (ResourceCommon::isUseAssetBundle)
    mAssetInfoManager->ReleaseAssetBundleAllAsset();
  else
    mAssetInfoManager->ReleaseResourceAllAsset();
  // The cached assets are released first, so that the engine's pass over unused assets comes after
  // the manager has let go of them.
  return GetWorld().GetResources().UnloadUnusedAssets();
}

std::optional<std::string> ResourcesManager::Open(std::string_view path) {
  // Binary mode keeps the bytes as stored. An empty file gives an empty string, while a file that
  // cannot be opened gives none.
  std::ifstream in(ResourceCommon::GetPersistPath(path), std::ios::binary);
  if (!in) {
    qJ::Devs::MLogger::D("file not exists!");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Database
