// Design tables are content files: any bytes in any table must load or be rejected with a
// message, never crash, and the start-up checks and lookups must cope with whatever loaded.
#include <cstddef>
#include <cstdint>
#include <string>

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
  const std::string text(reinterpret_cast<const char*>(data), size);
  PMConfigReader reader;
  reader.Init([&text](std::string_view) { return text; });
  Probe(reader);
  return 0;
}
