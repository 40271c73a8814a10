/*
 * Ties the item names used in code to rows of the store table. Each getter searches by key when
 * called, so it gives null while the table is empty or lacks that row, and callers must check.
 */
#pragma once
#include <array>
#include <string>

#include "data/tables/KeyedTable.h"
#include "data/tables/PropBean.h"

namespace Database::PMConfig {

// The store's items, keyed by StringID, with a getter per item the game names.
class Prop : public KeyedTable<PropBean, std::string, &PropBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#Prop";
  // This and the names below must equal the row's StringID exactly, case included; changing one
  // here but not in the table makes its getter return null.
  static constexpr const char* kGrenade = "Booster_Grenade";
  static constexpr const char* kMedKit = "Booster_HealthKit";
  // A row of its own, not put together from the two items above.
  static constexpr const char* kMedkitGrenade = "Booster_Grenade_HealthKit";
  static constexpr const char* kEnergy = "RefillEnergy";
  static constexpr const char* kFreeTrain = "RefillFreeTraining";
  static constexpr const char* kDoubleEnergy = "Enegy_VIP";
  static constexpr const char* kDoubleTrain = "Training_VIP";
  static constexpr const char* kAllGun = "Weapon_VIP";
  static constexpr const char* kEasyMode = "EasyMode";
  // Compared with a row's type rather than its key, hence its absence from kNamedRows.
  static constexpr const char* kOneTimeUnlock = "3_StoreBoosterPlus";  // PropType of the one-time unlocks
  // Every row the game looks up by name.
  static constexpr std::array<const char*, 9> kNamedRows{kGrenade,      kMedKit,       kMedkitGrenade,
                                                         kEnergy,       kFreeTrain,    kDoubleEnergy,
                                                         kDoubleTrain,  kAllGun,       kEasyMode};

  // A different file name changes only where the rows come from; the key stays StringID.
  explicit Prop(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // Each row by its name, or none.
  const PropBean* Grenade() const { return GetBean(kGrenade); }
  const PropBean* MedKit() const { return GetBean(kMedKit); }
  const PropBean* MedkitGrenade() const { return GetBean(kMedkitGrenade); }
  const PropBean* Energy() const { return GetBean(kEnergy); }
  const PropBean* FreeTrain() const { return GetBean(kFreeTrain); }
  const PropBean* DoubleEnergy() const { return GetBean(kDoubleEnergy); }
  const PropBean* DoubleTrain() const { return GetBean(kDoubleTrain); }
  const PropBean* AllGun() const { return GetBean(kAllGun); }
  // Same row as AllGun, under the table's own name for it.
  const PropBean* Weapon_VIP() const { return GetBean(kAllGun); }
  const PropBean* EasyMode() const { return GetBean(kEasyMode); }
};

}  // namespace Database::PMConfig
