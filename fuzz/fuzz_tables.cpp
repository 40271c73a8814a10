// Design tables are content files: any bytes in any table must load or be rejected with a
// message, never crash, and the start-up checks and lookups must cope with whatever loaded.
// The input holds the files in build order, split at the byte 0x1E; a file past the last piece
// is missing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"

using namespace Database::PMConfig;

namespace {

// Lookups that walk what the load-time changes built.
void Probe(const PMConfigReader& r) {
  for (const UpgradeBean& row : r.upgrade.ListBean()) {
    for (const GunComponentType type : Upgrade::kAllTypes) {
      const int top = r.upgrade.MaxLevel(row.WeaponID, type);
      r.upgrade.GetCostPerformance(row.WeaponID, type, row.UpgradeLevel, 1000, 10);
      r.upgrade.GetCostPerformance(row.WeaponID, type, top, 0, 0);
    }
  }
  r.upgrade.MaxReload();
  r.upgrade.MinReload();
  r.loadingTips.GetRandomBean();
  r.level.GetLevel(0);
  r.level.CommonLevelNum();
  r.weapon.GetSlotWeapon("Weapon_1", true);
  r.weapon.TotalGold();
  r.exGlobal.NumFullEnergy(true);
  r.exGlobal.MaxHP();
  r.playingTutor.GetShowingButton(1);
  r.failedText.GetFailText("KillAllEnemy", FailedText::TimesUp);
  r.Validate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\x1e', start), input.size());
    pieces.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  PMConfigReader reader;
  std::map<std::string, std::string_view, std::less<>> files;
  for (std::size_t i = 0; i < pieces.size() && i < reader.Tables().size(); ++i)
    files[reader.Tables()[i]->FileName()] = pieces[i];
  reader.Init([&files](std::string_view path) -> std::optional<std::string> {
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return std::string(it->second);
  });
  Probe(reader);
  return 0;
}
