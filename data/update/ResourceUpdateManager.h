#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/update/ApkVersionFile.h"
#include "data/update/AssetVersionInfo.h"
#include "data/update/AssetVersionTable.h"
#include "engine/core/Routine.h"
#include "engine/net/Download.h"
#include "framework/singleton/RWSingleton.h"

namespace Database {

// The content update: compares the app's version with the content source's version file; when
// equal it brings the asset bundles up to date (compare the asset lists, download the changed
// bundles one at a time with retries, unpack each, save the new list last) and calls back; when
// the server forces a different version it stores the application package, which is never
// installed. Nothing in the game starts it.
class ResourceUpdateManager : public qJ::RWSingleton<ResourceUpdateManager> {
 public:
  using Callback = std::function<void()>;
  using HandleFinishDownload = std::function<void(const eng::Download& download)>;

  std::string mCurVersion;                      // the running app's version name
  ApkVersionFile mApkVersionFile;               // the record read from the version file
  AssetVersionTable mLocalAssetInfo;            // the local asset list
  AssetVersionTable mServerAssetInfo;           // the server asset list
  std::vector<AssetVersionInfo> mUpdateAssets;  // bundles still to download, in order
  int mAllNeedDownLoadSize = 1;                 // bundles to download
  int mCurrentDownLoadSize = 1;                 // bundle downloads started
  std::int64_t mAllNeedDownLoadBytes = 1;       // bytes of the bundles to download
  std::int64_t mCurrentDownLoadBytes = 1;       // bytes of the bundle downloads started
  bool mComplete = false;                       // the asset step has finished
  std::string mCurrentDownLoadAsset;            // the address being fetched (the retry key)
  int mCurrentDownLoadAssetFailedTimes = 0;     // consecutive requests of it beyond the first
  int mMaxRepeatDownLoadTimes = 0;              // retry limit, 5 once the asset step starts
  bool mForceTermination = false;               // the update gave up
  bool mNetworkConnections = true;              // cleared when the version file or package fails
  std::string message = "init";                 // status text for a progress display
  float apk_progress = 0.0f;                    // package download progress 0..1
  Callback OnUpdateComplete;
  bool isUpdateApkState = false;  // the version or package step is running
  eng::Download apkWWW;           // the package download in progress

  // Pause before the n-th retry of one address: retryBaseSeconds × 2^(n-1), at most
  // retryMaxSeconds.
  float retryBaseSeconds = 1.0f;
  float retryMaxSeconds = 30.0f;

  void OnFrame() override;

  // --- the update; each refuses (logged, false) while a run is active
  bool UpdateApkVersion(Callback callback);
  bool UpdateAssets();
  bool IsRunning() const { return running_; }

  // --- steps
  void Update_ThenInstallAPK();
  void DownLoadAssets();
  eng::Routine DownLoad(std::string url, HandleFinishDownload finishFun);
  eng::Routine DownLoadCheckApkVersionFile(std::string url, HandleFinishDownload finishFun);
  eng::Routine DownLoadAPK(std::string url, HandleFinishDownload finishFun);
  // Writes `data` to the persistent bundle folder under `fileName` (replacing a file there) and
  // returns the full path; empty (logged) when the name is refused or the write fails.
  static std::string ReplaceLocalRes(std::string_view fileName, const std::vector<std::byte>& data);
  void OnUpdateError();

  // --- the files; both throw std::invalid_argument naming the file and attribute
  static void ParseApkVersionFile(std::string_view text, ApkVersionFile& version);
  static void ParseAssetInfoFile(std::string_view text, AssetVersionTable& table,
                                 std::string_view file = "Asset_info.bytes");
  // Queues every server entry missing locally or with another digest text; true when any.
  bool NeedUpdate();

  float RetryDelay(int retry) const;

 private:
  void BeginAssets();
  void OnVersionFile(const eng::Download& download);
  void OnServerList(const eng::Download& download);
  // Runs a download's handler; an error it throws stops the update with the reason logged.
  void Handle(const HandleFinishDownload& finishFun, const eng::Download& download);
  // A failed single-try download (version file, package) stops the update; true then.
  bool StoppedOnFailure(const eng::Download& download);
  void Stop(std::string_view reason);
  eng::Download StartDownload(const std::string& url);

  bool running_ = false;  // a run is active: set by the entry points, cleared when it ends
};

}  // namespace Database
