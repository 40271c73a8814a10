#pragma once
#include <array>
#include <string>
#include <string_view>

#include "data/tables/ComponentLevels.h"
#include "data/tables/GunComponentType.h"

namespace Database::PMConfig {
struct LevelBean;
struct WeaponBean;
}  // namespace Database::PMConfig

namespace Database {

class GXModel;
struct ModelContext;

// The player's weapons: which are owned and seen, which two are equipped, and the level of each
// weapon's four components, with the weapon power the upgrade table gives those levels.
class GXWeapon : public PMConfig::ComponentLevels {
 public:
  using GunComponentType = PMConfig::GunComponentType;

  static constexpr const char* KEY_WEAPON = "KEY_WEAPON";  // no key uses it
  static constexpr const char* KEY_PISTOL_EQUIP = "KEY_PISTOL_EQUIP";
  static constexpr const char* KEY_MACHINEGUN_EQUIP = "KEY_MACHINEGUN_EQUIP";
  static constexpr std::array<GunComponentType, 4> allType{GunComponentType::Damage, GunComponentType::FireRate,
                                                           GunComponentType::Reload, GunComponentType::ClipSize};

  // `model` answers the player's currencies and unlocked levels.
  GXWeapon(const ModelContext& context, const GXModel& model) : context_(context), model_(model) {}

  // --- key names ---
  static std::string Key(int id) { return "Weapon_" + std::to_string(id); }
  static std::string BuyKey(std::string_view weaponID) { return std::string(weaponID) + "_isbought"; }
  static std::string CheckKey(std::string_view weaponID) { return std::string(weaponID) + "_ischeck"; }
  static std::string ComponentLevelKey(std::string_view weaponID, GunComponentType type) {
    return std::string(weaponID) + "_comp_" + std::to_string(static_cast<int>(type));
  }

  // --- owned and seen ---
  bool IsBought(std::string_view weaponID) const;
  bool IsCheck(std::string_view weaponID) const;
  void Buy(std::string_view weaponID);  // also marks it seen
  void Check(std::string_view weaponID);
  void BuyAllWeapon();  // the seen flags stay
  // The first weapon, in id order, that is unlocked by the level count and not yet seen.
  bool HasUnCheck() const;

  // --- components ---
  int CurrentLevel(std::string_view weaponID, GunComponentType type) const override;
  // One level up, never past the table's top level.
  void UpgradeLevel(std::string_view weaponID, GunComponentType type);
  bool CanUpgrade(std::string_view weaponID) const;
  // Whether some component's next level can be paid in cash or in gold.
  bool EnoughCurrencyUpgrade(std::string_view weaponID) const;

  // --- equipped ---
  std::string PistolEuip() const;
  std::string MachineGunEuip() const;
  // The pistol slot for a "0_Pistol" weapon (exact text), the machine-gun slot for any other.
  void EquipWeapon(const PMConfig::WeaponBean& bean);
  bool IsEquip(std::string_view weaponID) const;

  // --- power ---
  // The sum of each component's truncated row power at its stored level; a missing row adds 0.
  int Power(std::string_view weaponID) const;
  int MaxPower(std::string_view weaponID) const;
  // The power with `type` one level up.
  int NextLevelPower(std::string_view weaponID, GunComponentType type) const;
  // The equipped weapon with more power; a tie gives the machine gun.
  std::string GetMaxPowerGunIDEuiped() const;
  int GetMaxPowerOfEquiped() const;
  // "[colour]power[-]/target": red below the level's yellow mark, yellow below its green mark.
  static std::string FormatPower(int power, const PMConfig::LevelBean& bean);
  static std::string GetFormatPower(int power, const PMConfig::LevelBean& bean);

  // --- first run ---
  void NewUser();

 private:
  bool Flag(const std::string& key) const;
  int RowPower(std::string_view weaponID, GunComponentType type, int level) const;
  int MaxLevel(std::string_view weaponID, GunComponentType type) const;

  const ModelContext& context_;
  const GXModel& model_;
};

}  // namespace Database
