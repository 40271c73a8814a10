/*
 * Builds the addresses and paths a content update reads from and writes to, and checks names
 * before they become files. All of it works on static fields: LoadSettings fills the server
 * address and the unpack limits, and the path methods read the fields at each call, so a changed
 * switch counts from the next call on. Addresses are made by plain joining of a base, a name and a
 * suffix, with no separator added in between. The helpers that cut at a slash turn backslashes
 * into slashes first.
 */
#include "data/update/ResourceCommon.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DataFolder.h"

namespace Database {
namespace {

std::string Slashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string WithoutFileScheme(std::string path) {
  constexpr std::string_view kScheme = "file://";
  for (auto at = path.find(kScheme); at != std::string::npos; at = path.find(kScheme))
    path.erase(at, kScheme.size());
  return Slashes(std::move(path));
}

std::size_t LastSlash(const std::string& path) {
  const std::size_t at = path.rfind('/');
  if (at == std::string::npos) throw std::invalid_argument("can not find /!!!");
  return at;
}

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// A plain file name: a bundle-like stem and at most one suffix of letters and digits.
bool IsPlainFileName(std::string_view name) {
  // Splits at the first dot, so "a.b.c" has the suffix "b.c" and fails on its second dot, while
  // ".." fails earlier on its empty stem. With both limits a name has at most 128 + 1 + 16 = 145
  // characters.
  const std::size_t dot = name.find('.');
  if (!ResourceCommon::IsBundleName(name.substr(0, dot))) return false;
  if (dot == std::string_view::npos) return true;
  const std::string_view suffix = name.substr(dot + 1);
  return !suffix.empty() && suffix.size() <= 16 &&
         std::all_of(suffix.begin(), suffix.end(),
                     [](char c) { return IsNameCharacter(c) && c != '_' && c != '-'; });
}

bool ReadLimit(const eng::JsonValue& settings, std::string_view key, std::uint64_t& into) {
  const eng::JsonValue value = settings[key];
  // A null value keeps the current limit. Zero and negative numbers are refused below, so the cast
  // to unsigned cannot wrap to a huge limit.
  if (value.IsNull()) return true;
  if (!value.IsIntegral() || value.AsInt() <= 0) {
    eng::Log::Error(ResourceCommon::kSettingsResource, ": '", key,
                    "' must be a positive whole number, not ", value.Dump());
    return false;
  }
  into = static_cast<std::uint64_t>(value.AsInt());
  return true;
}

}  // namespace

bool ResourceCommon::LoadSettings(eng::Resources& resources) {
  const std::optional<std::string> text = resources.LoadText(kSettingsResource);
  if (!text) return false;
  std::string error;
  const std::optional<eng::JsonValue> settings = eng::JsonValue::Parse(*text, &error);
  if (!settings || !settings->IsObject()) {
    eng::Log::Error(kSettingsResource, ": ", settings ? "not an object" : error);
    return false;
  }
  const eng::JsonValue address = (*settings)["serverAddress"];
  if (!address.IsNull() && !address.IsString()) {
    eng::Log::Error(kSettingsResource, ": 'serverAddress' must be text");
    return false;
  }
  // Values take effect one after another: a bad limit returns false after the address has been
  // stored, and a bad maxUnpackedBytes leaves maxDecoderMemory unread.
  if (address.IsString()) serverAddress = address.AsString();
  return ReadLimit(*settings, "maxUnpackedBytes", unpackLimits.maxOutputBytes) &&
         ReadLimit(*settings, "maxDecoderMemory", unpackLimits.maxDecoderMemory);
}

// --- paths

std::string ResourceCommon::StreamingAssetsPath() {
  switch (platform) {
    case Platform::IPhone:
      return "file://" + dataPath + "/Raw/";
    case Platform::Android:
      return "jar:file://" + dataPath + "!/assets/";
    case Platform::Other:
      break;
  }
  return "file://" + dataPath + "/StreamingAssets/";
}

// Chooses the folder by buildTarget, while StreamingAssetsPath chooses its base by platform, so
// the two have to be set to match. The comparison is exact; another target gives an empty string,
// and the addresses built on it are bare file names.
std::string ResourceCommon::build_assetbundleFilePath() {
  if (buildTarget == "Android") return StreamingAssetsPath() + "AssetBundles/Android/";
  if (buildTarget == "iPhone") return StreamingAssetsPath() + "AssetBundles/Iphone/";
  if (buildTarget == "StandaloneWindows") return StreamingAssetsPath() + "AssetBundles/Windows/";
  return {};
}

std::string ResourceCommon::mServerAssetPath() {
  // The callers append a file name directly, so serverAddress has to end in a slash: "x/" gives
  // "x/Asset_info.bytes".
  return isAssetOnServer ? serverAddress : build_assetbundleFilePath();
}

std::string ResourceCommon::ApkVersionAddress() {
  return mServerAssetPath() + GetApkVersionFileName(true);
}

std::string ResourceCommon::ApkAddress() { return mServerAssetPath() + std::string(apkFileName); }

std::string ResourceCommon::PersistPath() {
  // Never the file system's root: without a configured folder the game's own data folder serves.
  const std::filesystem::path root =
      persistentDataPath.empty() ? eng::DataFolder::Default().Root() : persistentDataPath;
  // generic_string uses forward slashes on Windows too, so the result can be joined like the other
  // paths here.
  return root.generic_string() + "/AssetBundles/";
}

std::string ResourceCommon::GetServerPath(std::string_view path) {
  return mServerAssetPath() + std::string(path);
}

std::string ResourceCommon::GetPersistPath(std::string_view filename) {
  return PersistPath() + std::string(filename);
}

std::string ResourceCommon::GetApkVersionFileName(bool isSuffix) {
  return std::string(apkVersionFileName) + (isSuffix ? std::string(assetbundleFileSuffix) : "");
}

std::string ResourceCommon::GetAssetInfoFileName(bool isSuffix) {
  return std::string(assetInfoFileName) + (isSuffix ? std::string(assetbundleFileSuffix) : "");
}

bool ResourceCommon::IsBundleName(std::string_view name) {
  // The empty name needs its own test, because all_of is true for an empty range. Dots and slashes
  // are not name characters, so "..", "a/b" and "a.b" fail.
  return !name.empty() && name.size() <= kMaxBundleNameLength &&
         std::all_of(name.begin(), name.end(), IsNameCharacter);
}

std::optional<std::filesystem::path> ResourceCommon::ResolvePersistFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) {
    eng::Log::Error("content update: '", fileName, "' is not a plain file name; refused");
    return std::nullopt;
  }
  std::error_code ec;
  // PersistPath ends in "/": its parent_path is the folder itself.
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(std::filesystem::path(PersistPath()).parent_path(), ec);
  // Skipped when the first call failed, since a success here would clear ec and hide that error.
  // weakly_canonical accepts a file that does not exist yet, as on a first download.
  const std::filesystem::path file =
      ec ? std::filesystem::path() : std::filesystem::weakly_canonical(folder / fileName, ec);
  // A link inside the folder could still lead out of it: the resolved path must stay under it.
  if (ec || folder.empty() || file.parent_path() != folder) {
    eng::Log::Error("content update: '", fileName, "' resolves outside ", PersistPath(),
                    "; refused");
    return std::nullopt;
  }
  return file;
}

// --- string and folder operations

std::string ResourceCommon::GetFileName(std::string filePath, bool suffix) {
  // "a\b\Name.v2.bytes" gives "Name.v2.bytes" with the suffix and "Name.v2" without it, as the
  // last dot counts. The slash is required in both cases, the dot only when the suffix is dropped.
  filePath = Slashes(std::move(filePath));
  const std::size_t slash = LastSlash(filePath);
  if (suffix) return filePath.substr(slash + 1);
  const std::size_t dot = filePath.rfind('.');
  if (dot == std::string::npos) throw std::invalid_argument("can not find .!!!");
  // A dot before the last slash leaves nothing between them.
  return dot > slash ? filePath.substr(slash + 1, dot - slash - 1) : std::string();
}

std::string ResourceCommon::GetFolderName(std::string path) {
  path = WithoutFileScheme(std::move(path));
  // "a/b" gives "b"; a path that ends in a slash gives an empty name.
  return path.substr(LastSlash(path) + 1);
}

std::string ResourceCommon::GetFloder(std::string path) {
  path = WithoutFileScheme(std::move(path));
  return path.substr(0, LastSlash(path) + 1);
}

std::string ResourceCommon::GetFileSuffix(const std::string& filePath) {
  const std::size_t dot = filePath.rfind('.');
  if (dot == std::string::npos)
    throw std::invalid_argument("can not find Suffix!!! the filePath is : " + filePath);
  return filePath.substr(dot + 1);
}

std::string ResourceCommon::GetAssetPath(std::string file) {
  file = Slashes(std::move(file));
  // The last "/Assets" counts, and the slash before it is dropped: "C:\P\Assets\S\a.x" gives
  // "Assets/S/a.x". Without one the path comes back whole, with its slashes turned.
  const std::size_t at = file.rfind("/Assets");
  return at == std::string::npos ? file : file.substr(at + 1);
}

void ResourceCommon::CheckFolder(const std::string& path) {
  std::error_code ec;
  // create_directories makes missing parents too and sets ec anew, so the message reports the last
  // call made. A failure is logged but not passed to the caller.
  if (!std::filesystem::exists(path, ec)) std::filesystem::create_directories(path, ec);
  if (ec) eng::Log::Error("content update: cannot create the folder ", path, ": ", ec.message());
}

std::string ResourceCommon::GetPath(std::string filePath) {
  // Runs before filePath is moved from below. A path without a slash throws here, before a folder
  // is created.
  CheckFolder(GetFloder(filePath));
  return WithoutFileScheme(std::move(filePath));
}

void ResourceCommon::GetFiles(const std::string& path, std::vector<std::string>& list,
                              bool recursion) {
  std::error_code ec;
  if (recursion) {
    // Descends first, so files of subfolders come before those of the folder itself. The list is
    // appended to and not cleared, which the recursion relies on. A folder that cannot be opened
    // gives an empty range through ec.
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
      if (entry.is_directory(ec) && entry.path().filename() != ".svn")
        GetFiles(entry.path().string(), list, true);
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string file = entry.path().string();
    if (GetFileSuffix(file) != "meta") list.push_back(file);
  }
}

}  // namespace Database
