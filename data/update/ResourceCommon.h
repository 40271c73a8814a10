#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/CodecLimits.h"
#include "engine/net/DownloadSettings.h"

namespace eng {
class Resources;
}

namespace Database {

// The content-update client's switches, file names and paths. The switches ship with bundles
// off: nothing in the game starts the client.
class ResourceCommon {
 public:
  enum class Platform { Other, Android, IPhone };

  // --- switches
  static inline bool isUseAssetBundle = false;  // content comes from downloaded bundles
  static inline bool isAssetCompress = true;    // downloaded bundles are LZMA-packed
  static inline bool isAssetOnServer =
      false;  // the update server, else the packaged content folder
  static inline std::string buildTarget = "Android";

  // --- names
  static constexpr std::string_view assetbundleFileSuffix = ".bytes";
  static constexpr std::string_view apkVersionFileName = "Apk_version";
  static constexpr std::string_view assetInfoFileName = "Asset_info";
  static constexpr std::string_view apkFileName = "Project.apk";
  static constexpr std::size_t kMaxBundleNameLength = 128;

  // --- settings: where the app and its data live, and the server. Read by LoadSettings.
  static inline Platform platform = Platform::Other;
  static inline std::string dataPath;  // the app's own files
  static inline std::filesystem::path
      persistentDataPath;                   // the persistent data folder; empty: the default one
  static inline std::string serverAddress;  // base address, ending in "/AssetBundles/Android/"
  static inline eng::CodecLimits unpackLimits;           // what one downloaded bundle may unpack to
  static inline eng::DownloadSettings downloadSettings;  // schemes and size the client may fetch
  static constexpr std::string_view kSettingsResource = "Config/ContentUpdate";

  // Reads the server address and the unpack limits from the text resource kSettingsResource
  // (JSON); a missing resource keeps the current values, a broken one logs naming the field.
  static bool LoadSettings(eng::Resources& resources);

  // --- paths
  static std::string StreamingAssetsPath();
  static std::string build_assetbundleFilePath();
  static std::string mServerAssetPath();
  static std::string ApkVersionAddress();
  static std::string ApkAddress();
  static std::string PersistPath();
  static std::string GetServerPath(std::string_view path);
  static std::string GetPersistPath(std::string_view filename);
  static std::string GetApkVersionFileName(bool isSuffix);
  static std::string GetAssetInfoFileName(bool isSuffix);

  // A bundle identifier from a list becomes a file name: only letters, digits, "_" and "-", at
  // most kMaxBundleNameLength of them.
  static bool IsBundleName(std::string_view name);
  // The file `fileName` in the persistent bundle folder, or nothing (logged) when the name is
  // not a plain file name or its resolved path leaves that folder.
  static std::optional<std::filesystem::path> ResolvePersistFile(std::string_view fileName);

  // --- string and folder operations; each throws std::invalid_argument with the quoted message
  // when its separator is missing.
  static std::string GetFileName(std::string filePath,
                                 bool suffix);         // "can not find /!!!", "can not find .!!!"
  static std::string GetFolderName(std::string path);  // "can not find /!!!"
  static std::string GetFloder(std::string path);      // "can not find /!!!"
  static std::string GetFileSuffix(
      const std::string& filePath);  // "can not find Suffix!!! the filePath is : "
  static std::string GetAssetPath(std::string file);
  static void CheckFolder(const std::string& path);
  static std::string GetPath(std::string filePath);
  static void GetFiles(const std::string& path, std::vector<std::string>& list, bool recursion);
};

}  // namespace Database
