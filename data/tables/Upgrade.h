#pragma once
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <string>

#include "data/tables/ComponentLevels.h"
#include "data/tables/GunComponentType.h"
#include "data/tables/KeyedTable.h"
#include "data/tables/UpgradeBean.h"

namespace Database::PMConfig {

// The upgrade table: one row per weapon, component and level. When loaded it indexes the rows by
// (weapon, component, level) and computes the table-wide bounds the weapon screen scales its
// bars with (they span every weapon).
class Upgrade : public KeyedTable<UpgradeBean, std::string, &UpgradeBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#Upgrade";
  static constexpr const char* TYPE_DAMAGE = "0_Damage";
  static constexpr const char* TYPE_FIRE_RATE = "1_FireRate";
  static constexpr const char* TYPE_RELOAD = "2_Reload";
  static constexpr const char* TYPE_CLIP_SIZE = "3_ClipSize";
  static constexpr std::array<GunComponentType, 4> kAllTypes{GunComponentType::Damage, GunComponentType::FireRate,
                                                             GunComponentType::Reload, GunComponentType::ClipSize};

  explicit Upgrade(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // --- rows ---
  using KeyedTable::GetBean;
  // "0_Damage", "1_FireRate", "2_Reload"; "3_ClipSize" for every other value.
  static std::string Enum2Str(GunComponentType type);
  // The first row of this weapon, component and level, or none.
  const UpgradeBean* GetBean(const std::string& weaponID, GunComponentType type, int level) const;
  const UpgradeBean* GetBean(const std::string& weaponID, const std::string& upgradeType, int level) const;
  // The highest level of a weapon's component; 0 when it has no rows.
  int MaxLevel(const std::string& weaponID, const std::string& upgradeType) const;
  int MaxLevel(const std::string& weaponID, GunComponentType type) const;

  // --- component values at a level (a missing row gives 0 and a logged error) ---
  int GetDamage(const std::string& weaponID, int level) const;
  int GetFireRate(const std::string& weaponID, int level) const;
  float GetReload(const std::string& weaponID, int level) const;
  int GetClipSize(const std::string& weaponID, int level) const;
  // The same at the player's current level of the component.
  int GetCurrentDamage(const std::string& weaponID, const ComponentLevels& levels) const;
  int GetCurrentFireRate(const std::string& weaponID, const ComponentLevels& levels) const;
  float GetCurrentReload(const std::string& weaponID, const ComponentLevels& levels) const;
  int GetCurrentClipSize(const std::string& weaponID, const ComponentLevels& levels) const;

  // --- table-wide bounds ---
  int MaxLevel() const { return maxLevel_; }
  int MaxDamage() const { return maxDamage_; }
  int MaxFireRate() const { return maxFireRate_; }
  int MaxClipSize() const { return maxClipSize_; }
  float MinReload() const;
  // The slowest reload plus a margin of 0.2 (in single precision), so the bar never empties.
  double MaxReload() const;

  // Power gained per cash of the next upgrade; -1 at the top level, when the player can pay the
  // next level in neither currency, when a row is missing or when the next level costs no cash.
  float GetCostPerformance(const std::string& weaponID, GunComponentType type, int level, int cash, int gold) const;

 protected:
  void OnLoaded() override;

 private:
  static std::string ComponentKey(const std::string& weaponID, const std::string& upgradeType);
  // The row of a value getter, logging when it is missing.
  const UpgradeBean* ValueRow(const std::string& weaponID, GunComponentType type, int level) const;

  std::map<std::string, std::map<int, std::size_t>> rowsByComponent_;  // weapon+component → level → row
  int maxLevel_ = std::numeric_limits<int>::min();
  int maxDamage_ = std::numeric_limits<int>::min();
  int maxFireRate_ = std::numeric_limits<int>::min();
  int maxClipSize_ = std::numeric_limits<int>::min();
  double minReload_ = 1000000;
  double maxReload_ = -100000;
};

}  // namespace Database::PMConfig
