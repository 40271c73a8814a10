/*
 * Turns the loaded weapon rows into lookups by id, by unlock level and by saved slot. OnLoaded
 * reorders the rows before it builds the id index, so the indices handed out match the order after
 * the swap.
 */
#include "data/tables/Weapon.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace Database::PMConfig {

void Weapon::OnLoaded() {
  auto& rows = MutableRows();
  if (rows.size() >= 2) std::swap(rows[0], rows[1]);
  weaponID2Idx_.clear();
  // Summed in 64 bits, since overflowing an int is undefined; two prices of 2,000,000,000 reach
  // 4,000,000,000 here and are then cut to 2,147,483,647.
  std::int64_t total = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    weaponID2Idx_[rows[i].StringID] = static_cast<int>(i);
    total += rows[i].UnlockGold;
  }
  total = std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  totalGold_ = static_cast<int>(total);
}

std::optional<int> Weapon::stringID2Idx(const std::string& stringID) const {
  const auto it = weaponID2Idx_.find(stringID);
  if (it == weaponID2Idx_.end()) return std::nullopt;
  return it->second;
}

const WeaponBean* Weapon::GetWeapon(int unlockLevelOrder) const {
  // Scans in row order after the swap, so of two weapons sharing a level the earlier row wins.
  for (const WeaponBean& row : ListBean())
    if (row.UnlockLevel == unlockLevelOrder) return &row;
  return nullptr;
}

const WeaponBean* Weapon::GetSlotWeapon(const std::string& savedID, bool pistolSlot) const {
  if (const WeaponBean* saved = GetBean(savedID)) return saved;
  const std::string fallback = pistolSlot ? kDefaultPistol : kDefaultMachineGun;
  eng::Log::Warning(FileName(), ": no weapon \"", savedID, "\" for the saved slot, using ", fallback);
  return GetBean(fallback);
}

}  // namespace Database::PMConfig
