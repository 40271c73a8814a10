/*
 * Runs a content update as a chain of coroutines: each one waits for a download and hands it to a
 * handler, which starts the next routine or ends the run. running_ stays set across the whole
 * chain, so each way out has to clear it, directly or through Stop. Handlers report failure by
 * throwing, and Handle turns that into a stop. Asset downloads are retried by address, while the
 * version file and the package get a single try. OnUpdateComplete is called when the assets are
 * current or bundles are switched off, not after a stop or a package download.
 */
#include "data/update/ResourceUpdateManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "data/update/GzipHelper.h"
#include "data/update/ResourceCommon.h"
#include "data/update/ResourcesManager.h"
#include "data/update/SDKConnect.h"
#include "data/update/UpdateFileFields.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/net/DownloadService.h"
#include "framework/debug/MLogger.h"

namespace Database {
namespace {

using qJ::Devs::MLogger;

// Counts retries, not requests: the first request has count 0, retries have 1 to 5, and count 6
// exceeds the limit, so an address is requested at most six times in a row.
constexpr int kRetryLimit = 5;
constexpr std::string_view kVersionFile = "Apk_version.bytes";

std::string AssetInfoFile() { return ResourceCommon::GetAssetInfoFileName(true); }

}  // namespace

void ResourceUpdateManager::OnFrame() {
  if (isUpdateApkState && apkWWW.Valid()) apk_progress = apkWWW.Progress();
}

// --- entry points

bool ResourceUpdateManager::UpdateApkVersion(Callback callback) {
  // A refused call leaves the active run's callback in place; the new callback is neither kept nor
  // called.
  if (running_) {
    eng::Log::Warning("content update: a run is already active; the new one is refused");
    return false;
  }
  running_ = true;
  OnUpdateComplete = std::move(callback);
  isUpdateApkState = true;
  mCurVersion = vq::SDK::SDKConnect::getVersionName();
  message = "CurVersion: " + mCurVersion;
  if (mCurVersion.empty()) {
    message = "CurVersion wrong ......";
    // The result is still true, because the run was accepted; it says nothing about success, and
    // the callback is not called.
    Stop("the app has no version name");
    return true;
  }
  message = "waitting,checking apk version information!";
  StartRoutine(DownLoadCheckApkVersionFile(ResourceCommon::ApkVersionAddress(),
                                           [this](const eng::Download& d) { OnVersionFile(d); }));
  return true;
}

bool ResourceUpdateManager::UpdateAssets() {
  if (running_) {
    eng::Log::Warning("content update: a run is already active; the new one is refused");
    return false;
  }
  running_ = true;
  BeginAssets();
  return true;
}

void ResourceUpdateManager::OnVersionFile(const eng::Download& download) {
  message = "get server apk version finish, ready prase......";
  ParseApkVersionFile(download.Text(), mApkVersionFile);
  MLogger::D([&] {
    return "mApkVersionFile.version = " + mApkVersionFile.version +
           "   mCurVersion = " + mCurVersion;
  });
  // Compared as text for equality only, with no notion of newer: "1.9" and "1.10" differ in either
  // direction, so a server with an older version also takes the branch below.
  if (mApkVersionFile.version == mCurVersion) {
    message = "it is same with server version, ready update assets!";
    if (ResourceCommon::isUseAssetBundle) {
      BeginAssets();
      return;
    }
    isUpdateApkState = false;
    // Stays false although the callback follows, since the asset step has not run.
    mComplete = false;
    // Cleared before the callback, so that the callback already sees IsRunning() return false.
    running_ = false;
    if (OnUpdateComplete) OnUpdateComplete();
    return;
  }
  message = "version different";
  if (mApkVersionFile.forceUpdate) {
    message = "check max version: " + mApkVersionFile.version;
    Update_ThenInstallAPK();
  } else {
    message = "check min version:" + mApkVersionFile.version;
    Stop("the server has another version, not forced");
  }
}

// --- the asset step

void ResourceUpdateManager::BeginAssets() {
  // Expects running_ to be set by the caller. The queue and the byte total must start empty,
  // because NeedUpdate adds to both; the totals stay 0 until the server list has been read.
  isUpdateApkState = false;
  mLocalAssetInfo.Clear();
  mServerAssetInfo.Clear();
  mUpdateAssets.clear();
  mComplete = false;
  mAllNeedDownLoadSize = mCurrentDownLoadSize = 0;
  mAllNeedDownLoadBytes = mCurrentDownLoadBytes = 0;
  mForceTermination = false;
  // A finished update fetched the asset list last, and the next run fetches it first. Without this
  // reset that first request would count as a retry of the same address.
  mCurrentDownLoadAsset.clear();
  mCurrentDownLoadAssetFailedTimes = 0;
  mMaxRepeatDownLoadTimes = kRetryLimit;

  if (const std::optional<std::string> local = ResourcesManager::Open(AssetInfoFile())) {
    try {
      ParseAssetInfoFile(*local, mLocalAssetInfo, "local " + AssetInfoFile());
    } catch (const std::invalid_argument& e) {
      // A damaged local list would stop every later update: it counts as missing instead.
      eng::Log::Error("content update: ", e.what(), "; every bundle is fetched again");
      // Parsing adds entries one by one, so a failure halfway leaves some behind; they must go, or
      // their bundles could still count as current.
      mLocalAssetInfo.Clear();
    }
  } else {
    MLogger::D("亲 你的版本信息全部丢失了 所以你准备全部重新下资源吧 !");
  }
  StartRoutine(DownLoad(ResourceCommon::GetServerPath(AssetInfoFile()),
                        [this](const eng::Download& d) { OnServerList(d); }));
}

void ResourceUpdateManager::OnServerList(const eng::Download& download) {
  ParseAssetInfoFile(download.Text(), mServerAssetInfo, "server " + AssetInfoFile());
  if (NeedUpdate()) {
    // Taken before DownLoadAssets starts removing entries from the queue, so it remains the total
    // for the whole run.
    mAllNeedDownLoadSize = static_cast<int>(mUpdateAssets.size());
    DownLoadAssets();
    return;
  }
  // Nothing to fetch, so the local list is not rewritten. Entries that exist only in the local
  // list do not count as a change.
  mComplete = true;
  running_ = false;
  if (OnUpdateComplete) OnUpdateComplete();
}

void ResourceUpdateManager::DownLoadAssets() {
  if (!mUpdateAssets.empty()) {
    // A copy, because the erase below destroys the entry it came from.
    const AssetVersionInfo info = mUpdateAssets.front();
    mUpdateAssets.erase(mUpdateAssets.begin());
    const std::string file = info.mGUID + std::string(ResourceCommon::assetbundleFileSuffix);
    // Both counters advance when a download starts, not when it ends. With bundles of 10, 20 and
    // 30 bytes they show 2 of 3 and 30 of 60 while the second is still loading.
    ++mCurrentDownLoadSize;
    mCurrentDownLoadBytes += info.mAssetSize;
    MLogger::D([&] { return "update new asset = " + file; });
    StartRoutine(
        DownLoad(ResourceCommon::GetServerPath(file), [this, file](const eng::Download& d) {
          const std::string path = ReplaceLocalRes(file, d.Bytes());
          if (path.empty()) throw std::runtime_error(file + " could not be stored");
          if (ResourceCommon::isAssetCompress) {
            if (const eng::CodecResult unpacked =
                    GzipHelper::UnLZMAFile(path, ResourceCommon::unpackLimits);
                !unpacked) {
              // A packed blob must not pose as the bundle; the local list still names the old one,
              // so the next run fetches it again.
              std::error_code ec;
              std::filesystem::remove(path, ec);
              // Ends the run through Handle without a retry: the retry loop covers failed
              // downloads, not failures to store or unpack.
              throw std::runtime_error(file + ": " + unpacked.error);
            }
          }
          // Reached only when this bundle is stored and, if packed, unpacked; this call takes the
          // next one from the queue or, when it is empty, fetches the list.
          DownLoadAssets();
        }));
    return;
  }
  // Every bundle is in place: only now does the local list describe the new state.
  StartRoutine(
      DownLoad(ResourceCommon::GetServerPath(AssetInfoFile()), [this](const eng::Download& d) {
        // Parsed only to see whether it throws, then discarded, so a malformed list cannot replace
        // the local one. If the run ends before the list is stored, the next run compares against
        // the old list and fetches the changed bundles again.
        AssetVersionTable check;
        ParseAssetInfoFile(d.Text(), check, "server " + AssetInfoFile());
        if (ReplaceLocalRes(AssetInfoFile(), d.Bytes()).empty())
          throw std::runtime_error("the asset list could not be stored");
        mComplete = true;
        running_ = false;
        if (OnUpdateComplete) OnUpdateComplete();
      }));
}

// --- the package step

void ResourceUpdateManager::Update_ThenInstallAPK() {
  StartRoutine(DownLoadAPK(mApkVersionFile.updateAddress, [this](const eng::Download& d) {
    // The local name comes from ApkAddress, "Project.apk", and not from the address in the version
    // file, so the server's record does not choose the file name.
    const std::string name = ResourceCommon::GetFileName(ResourceCommon::ApkAddress(), true);
    const std::string path = ReplaceLocalRes(name, d.Bytes());
    if (path.empty()) throw std::runtime_error(name + " could not be stored");
    vq::SDK::SDKConnect::openFile(path);
    // The run ends here without OnUpdateComplete.
    running_ = false;
  }));
}

// --- downloads

eng::Download ResourceUpdateManager::StartDownload(const std::string& url) {
  // The three download routines all start here, so the same downloadSettings apply to each.
  return eng::DownloadService::Install(GetWorld(), ResourceCommon::downloadSettings).Start(url);
}

float ResourceUpdateManager::RetryDelay(int retry) const {
  // With the default 1 and 30 seconds, retries 1 to 5 wait 1, 2, 4, 8 and 16 seconds, and a sixth
  // would be cut from 32 to 30. The max keeps retry 0 at the base instead of half of it.
  return std::min(retryMaxSeconds, retryBaseSeconds * std::ldexp(1.0f, std::max(0, retry - 1)));
}

// The parameters are taken by value because a coroutine outlives the call that starts it:
// references to the caller's temporaries would dangle after the first yield.
eng::Routine ResourceUpdateManager::DownLoad(std::string url, HandleFinishDownload finishFun) {
  for (;;) {
    // Coming round the loop with the same address means the last request failed. Another address
    // starts again at 0, so each bundle has its own retries.
    if (url == mCurrentDownLoadAsset) {
      ++mCurrentDownLoadAssetFailedTimes;
    } else {
      mCurrentDownLoadAssetFailedTimes = 0;
      mCurrentDownLoadAsset = url;
    }
    if (mCurrentDownLoadAssetFailedTimes > mMaxRepeatDownLoadTimes) {
      mForceTermination = true;
      OnUpdateError();
      Stop(url + " failed " + std::to_string(mCurrentDownLoadAssetFailedTimes) + " times");
      co_return;
    }
    // A failing server is not hammered: each retry of one address waits longer.
    if (mCurrentDownLoadAssetFailedTimes > 0)
      co_yield eng::WaitForRealSeconds{RetryDelay(mCurrentDownLoadAssetFailedTimes)};
    const eng::Download download = StartDownload(url);
    while (!download.IsDone()) co_yield nullptr;
    if (!download.Failed()) {
      // The handler may start the next DownLoad, which shares the address and the failure count,
      // so this routine ends right after it. An error in the handler does not lead back into the
      // loop.
      Handle(finishFun, download);
      co_return;
    }
    eng::Log::Error("content update: ", url, ": ", download.Error());
  }
}

eng::Routine ResourceUpdateManager::DownLoadCheckApkVersionFile(std::string url,
                                                                HandleFinishDownload finishFun) {
  const eng::Download download = StartDownload(url);
  while (!download.IsDone()) co_yield nullptr;
  if (!StoppedOnFailure(download)) Handle(finishFun, download);
}

eng::Routine ResourceUpdateManager::DownLoadAPK(std::string url, HandleFinishDownload finishFun) {
  MLogger::D([&] { return "down load apk start ..." + url; });
  // Held in the member rather than a local, so that OnFrame can read its progress while this
  // routine waits.
  apkWWW = StartDownload(url);
  while (!apkWWW.IsDone()) co_yield nullptr;
  // Moves the finished download out and leaves a default one in the member, on success and failure
  // alike, before the handler runs.
  const eng::Download download = std::exchange(apkWWW, eng::Download());
  if (StoppedOnFailure(download)) co_return;
  MLogger::D("down load apk finish ...");
  Handle(finishFun, download);
}

bool ResourceUpdateManager::StoppedOnFailure(const eng::Download& download) {
  if (!download.Failed()) return false;
  MLogger::D([&] { return download.Error(); });
  // Marks a failed single try; an asset download that runs out of retries sets mForceTermination
  // instead.
  mNetworkConnections = false;
  OnUpdateError();
  Stop(download.Url() + ": " + download.Error());
  return true;
}

void ResourceUpdateManager::Handle(const HandleFinishDownload& finishFun,
                                   const eng::Download& download) {
  // Keeps parse and storage errors from leaving the coroutine, where running_ would stay set and
  // block later runs. It also covers exceptions from the caller's OnUpdateComplete, which the
  // asset handlers call.
  try {
    finishFun(download);
  } catch (const std::exception& e) {
    eng::Log::Error("content update: ", e.what());
    Stop(e.what());
  }
}

void ResourceUpdateManager::OnUpdateError() { MLogger::D("www error!"); }

void ResourceUpdateManager::Stop(std::string_view reason) {
  // Only ends the run's bookkeeping: it cancels no routine, so callers must return without
  // starting another step.
  running_ = false;
  eng::Log::Warning("content update stopped: ", reason);
}

std::string ResourceUpdateManager::ReplaceLocalRes(std::string_view fileName,
                                                   const std::vector<std::byte>& data) {
  const std::optional<std::filesystem::path> target = ResourceCommon::ResolvePersistFile(fileName);
  if (!target) return {};
  std::error_code ec;
  // An error left in ec here also skips the rename below, and the write counts as failed.
  std::filesystem::create_directories(target->parent_path(), ec);
  // Written beside the target first, so a failed write never leaves a half file under its name.
  std::filesystem::path part = *target;
  part += ".part";
  {
    // The inner block closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    // Pushes buffered bytes out now, so that an error such as a full disk shows in the stream
    // state tested next.
    out.flush();
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  // Replaces an existing file of that name in one step; until then the old content stays readable.
  if (!ec) std::filesystem::rename(part, *target, ec);
  if (ec) {
    // Reuses ec and so overwrites the first error, which is why the message names only the path.
    std::filesystem::remove(part, ec);
    eng::Log::Error("content update: cannot write ", target->string());
    return {};
  }
  return target->string();
}

// --- the files

void ResourceUpdateManager::ParseApkVersionFile(std::string_view text, ApkVersionFile& version) {
  const eng::XmlElement root = UpdateFileFields::Root(text, kVersionFile);
  version.version = root.Attribute("version");
  version.forceUpdate = UpdateFileFields::Bool(root, "forceUpdate", kVersionFile);
  version.size = UpdateFileFields::Int(root, "size", kVersionFile);
  version.updateAddress = root.Attribute("updateAddress");
}

void ResourceUpdateManager::ParseAssetInfoFile(std::string_view text, AssetVersionTable& table,
                                               std::string_view file) {
  const eng::XmlElement root = UpdateFileFields::Root(text, file);
  // Entries are added to whatever the table already holds, so a fresh list needs an empty table.
  for (const eng::XmlElement& entry : UpdateFileFields::Entries(root, file)) {
    AssetVersionInfo info;
    // The guid later becomes a file name and part of a download address, so it goes through the
    // name check before it is stored.
    info.mGUID = UpdateFileFields::BundleName(entry.Attribute("guid"), "guid", file);
    info.mMd5 = entry.Attribute("md5");
    info.mAssetSize = UpdateFileFields::Int(entry, "size", file);
    // Two entries with one guid would share one file and leave open which digest holds, so the
    // whole list is refused.
    if (!table.Add(info))
      throw std::invalid_argument(std::string(file) + ": the guid \"" + info.mGUID +
                                  "\" is listed twice");
  }
}

bool ResourceUpdateManager::NeedUpdate() {
  for (const AssetVersionInfo& server : mServerAssetInfo.Entries()) {
    const AssetVersionInfo* local = mLocalAssetInfo.Find(server.mGUID);
    // Digests are compared as text, so "AB" and "ab" count as different. With a:1, b:2 locally and
    // a:1, b:3, c:4 on the server, b and c are queued in the server's order.
    if (local && local->mMd5 == server.mMd5) continue;
    mUpdateAssets.push_back(server);
    mAllNeedDownLoadBytes += server.mAssetSize;
  }
  return !mUpdateAssets.empty();
}

}  // namespace Database
