#pragma once
#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/tables/KeyedTable.h"
#include "data/tables/WeaponBean.h"

namespace Database::PMConfig {

// The weapon table, keyed by StringID. When loaded, its first two rows change places (the weapon
// carousel shows them so), and each weapon id is indexed by its row.
class Weapon : public KeyedTable<WeaponBean, std::string, &WeaponBean::StringID> {
 public:
  static constexpr const char* kFile = "Excel/#Weapon";
  static constexpr const char* kPistolType = "0_Pistol";          // WeaponType of the pistol slot
  static constexpr const char* kDefaultPistol = "Weapon_1";       // a new player's pistol
  static constexpr const char* kDefaultMachineGun = "Weapon_4";   // a new player's machine gun
  // The eight weapons the saved model keeps keys for.
  static constexpr std::array<const char*, 8> kWeaponIDs{"Weapon_1", "Weapon_2", "Weapon_3", "Weapon_4",
                                                         "Weapon_5", "Weapon_6", "Weapon_7", "Weapon_8"};

  explicit Weapon(std::string fileName = kFile) : KeyedTable(std::move(fileName), "StringID") {}

  // Row index of a weapon id (after the swap); none for an id the table lacks.
  std::optional<int> stringID2Idx(const std::string& stringID) const;
  // The first weapon whose UnlockLevel is this number, or none.
  const WeaponBean* GetWeapon(int unlockLevelOrder) const;
  // The weapon with this id, or none.
  const WeaponBean* GetWeapon(const std::string& stringID) const { return GetBean(stringID); }
  // The weapon a saved slot names; when it names none, the slot's default weapon (or none when
  // the table lacks that too).
  const WeaponBean* GetSlotWeapon(const std::string& savedID, bool pistolSlot) const;
  // Sum of UnlockGold over every weapon.
  int TotalGold() const { return totalGold_; }

 protected:
  void OnLoaded() override;

 private:
  int totalGold_ = 0;                                         // sum of UnlockGold
  std::unordered_map<std::string, int> weaponID2Idx_;         // id → row index; a later duplicate wins
};

}  // namespace Database::PMConfig
