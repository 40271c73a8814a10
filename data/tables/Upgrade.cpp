/*
 * Answers questions about weapon upgrades from an index built once per load. OnLoaded files the
 * rows by weapon, component and level and gathers the table-wide bounds in the same pass, so
 * lookups and bounds are meaningful only after it has run. The value getters go through ValueRow,
 * which logs a missing row, while GetBean and GetCostPerformance treat one as a normal answer. The
 * current-value getters first ask ComponentLevels for the level.
 */
#include "data/tables/Upgrade.h"

#include <algorithm>

#include "data/tables/NumberCast.h"
#include "engine/core/Log.h"

namespace Database::PMConfig {

std::string Upgrade::Enum2Str(GunComponentType type) {
  switch (type) {
    case GunComponentType::Damage: return TYPE_DAMAGE;
    case GunComponentType::FireRate: return TYPE_FIRE_RATE;
    case GunComponentType::Reload: return TYPE_RELOAD;
    default: return TYPE_CLIP_SIZE;
  }
}

std::string Upgrade::ComponentKey(const std::string& weaponID, const std::string& upgradeType) {
  // The control character between the parts keeps pairs apart that would otherwise join to the
  // same text, such as "A" + "BC" and "AB" + "C".
  return weaponID + '\x1f' + upgradeType;
}

void Upgrade::OnLoaded() {
  rowsByComponent_.clear();
  // The bounds start at the far end of their range, so the first fitting row replaces them. They
  // are reset here, with the index, so that a repeated load does not mix in old rows.
  maxLevel_ = maxDamage_ = maxFireRate_ = maxClipSize_ = std::numeric_limits<int>::min();
  minReload_ = 1000000;
  maxReload_ = -100000;
  const auto& rows = ListBean();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const UpgradeBean& r = rows[i];
    // emplace does not overwrite, so the first row wins when weapon, component and level repeat.
    // The index stores row positions, which hold only while the row list keeps its order.
    rowsByComponent_[ComponentKey(r.WeaponID, r.UpgradeType)].emplace(r.UpgradeLevel, i);
    maxLevel_ = std::max(maxLevel_, r.UpgradeLevel);
    if (r.UpgradeType == TYPE_RELOAD) {
      maxReload_ = std::max(maxReload_, r.Reload);
      minReload_ = std::min(minReload_, r.Reload);
    }
    // The bound is cast the same way as the value GetClipSize returns, so the two stay comparable:
    // if 30.7 becomes 30, the bound is 30 as well.
    if (r.UpgradeType == TYPE_CLIP_SIZE && r.ClipSize > maxClipSize_) maxClipSize_ = TruncateToInt(r.ClipSize);
    if (r.UpgradeType == TYPE_DAMAGE && r.Damage > maxDamage_) maxDamage_ = TruncateToInt(r.Damage);
    if (r.UpgradeType == TYPE_FIRE_RATE && r.FireRate > maxFireRate_) maxFireRate_ = TruncateToInt(r.FireRate);
  }
}

const UpgradeBean* Upgrade::GetBean(const std::string& weaponID, const std::string& upgradeType, int level) const {
  const auto component = rowsByComponent_.find(ComponentKey(weaponID, upgradeType));
  if (component == rowsByComponent_.end()) return nullptr;
  const auto row = component->second.find(level);
  return row == component->second.end() ? nullptr : &ListBean()[row->second];
}

const UpgradeBean* Upgrade::GetBean(const std::string& weaponID, GunComponentType type, int level) const {
  return GetBean(weaponID, Enum2Str(type), level);
}

int Upgrade::MaxLevel(const std::string& weaponID, const std::string& upgradeType) const {
  const auto component = rowsByComponent_.find(ComponentKey(weaponID, upgradeType));
  if (component == rowsByComponent_.end() || component->second.empty()) return 0;
  // The inner map is sorted by level, so its last entry is the highest; levels below 0 count as 0.
  return std::max(0, component->second.rbegin()->first);
}

int Upgrade::MaxLevel(const std::string& weaponID, GunComponentType type) const {
  return MaxLevel(weaponID, Enum2Str(type));
}

const UpgradeBean* Upgrade::ValueRow(const std::string& weaponID, GunComponentType type, int level) const {
  const UpgradeBean* row = GetBean(weaponID, type, level);
  // Logs and still returns null; the getters turn that into 0, so a hole in the table does not
  // stop the game.
  if (!row)
    eng::Log::Error(FileName(), ": no row for WeaponID \"", weaponID, "\", UpgradeType \"", Enum2Str(type),
                    "\", UpgradeLevel ", level, "; using 0");
  return row;
}

int Upgrade::GetDamage(const std::string& weaponID, int level) const {
  const UpgradeBean* row = ValueRow(weaponID, GunComponentType::Damage, level);
  return row ? TruncateToInt(row->Damage) : 0;
}

int Upgrade::GetFireRate(const std::string& weaponID, int level) const {
  const UpgradeBean* row = ValueRow(weaponID, GunComponentType::FireRate, level);
  return row ? TruncateToInt(row->FireRate) : 0;
}

float Upgrade::GetReload(const std::string& weaponID, int level) const {
  const UpgradeBean* row = ValueRow(weaponID, GunComponentType::Reload, level);
  return row ? NarrowToFloat(row->Reload) : 0.0f;
}

int Upgrade::GetClipSize(const std::string& weaponID, int level) const {
  const UpgradeBean* row = ValueRow(weaponID, GunComponentType::ClipSize, level);
  return row ? TruncateToInt(row->ClipSize) : 0;
}

int Upgrade::GetCurrentDamage(const std::string& weaponID, const ComponentLevels& levels) const {
  return GetDamage(weaponID, levels.CurrentLevel(weaponID, GunComponentType::Damage));
}

int Upgrade::GetCurrentFireRate(const std::string& weaponID, const ComponentLevels& levels) const {
  return GetFireRate(weaponID, levels.CurrentLevel(weaponID, GunComponentType::FireRate));
}

float Upgrade::GetCurrentReload(const std::string& weaponID, const ComponentLevels& levels) const {
  return GetReload(weaponID, levels.CurrentLevel(weaponID, GunComponentType::Reload));
}

int Upgrade::GetCurrentClipSize(const std::string& weaponID, const ComponentLevels& levels) const {
  return GetClipSize(weaponID, levels.CurrentLevel(weaponID, GunComponentType::ClipSize));
}

float Upgrade::MinReload() const { return NarrowToFloat(minReload_); }

double Upgrade::MaxReload() const { return maxReload_ + static_cast<double>(0.2f); }

float Upgrade::GetCostPerformance(const std::string& weaponID, GunComponentType type, int level, int cash,
                                  int gold) const {
  // At the top level there is no next row to compare with, and -1 marks that there is nothing to
  // rate.
  if (level >= MaxLevel(weaponID, type)) return -1.0f;
  const UpgradeBean* current = GetBean(weaponID, type, level);
  const UpgradeBean* next = GetBean(weaponID, type, level + 1);
  if (!current || !next) return -1.0f;
  // Falling short in both currencies is needed to give up here: with prices of 150 cash and 5
  // gold, a player with 100 cash and 5 gold goes on.
  if (cash < next->NumCash && gold < next->NumGold) return -1.0f;
  // Keeps the division below from dividing by zero.
  if (next->NumCash <= 0) return -1.0f;
  // Power rising from 100 to 160 for 20 cash gives 3. The gain is rated against the cash price
  // even if the player can pay only in gold.
  return NarrowToFloat((next->Power - current->Power) / next->NumCash);
}

}  // namespace Database::PMConfig
