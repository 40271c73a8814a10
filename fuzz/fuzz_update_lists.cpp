// The content-update client's downloaded files are outside data: whatever the version file and
// the asset lists hold, reading them, comparing them and indexing them must not crash; bad
// input is refused with an error.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "data/update/AssetInfoManager.h"
#include "data/update/ResourceUpdateManager.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    Database::ApkVersionFile version;
    Database::ResourceUpdateManager::ParseApkVersionFile(text, version);
  } catch (const std::exception&) {
  }
  try {
    Database::AssetVersionTable table;
    Database::ResourceUpdateManager::ParseAssetInfoFile(text, table);
    for (const auto& entry : table.Entries()) (void)table.Find(entry.mGUID);
  } catch (const std::exception&) {
  }
  try {
    Database::AssetInfoManager index;
    index.ReadAssetInfo(text, "fuzz");
    for (const auto& [path, entry] : index.mPathAssetInfos) {
      (void)index.GetAssetInfoByGUID(entry->mAssetGUID);
      (void)index.GetAllAssetSize(*entry);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
