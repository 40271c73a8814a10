/*
 * Keeps weapon ownership, seen marks, equipped ids and component levels in the preference store,
 * under keys built from the weapon id. Levels are looked up in the upgrade table to get power,
 * prices and the top level, while the model is asked for cash, gold and unlocked levels. Nothing
 * here takes payment: Buy and UpgradeLevel just record the result, so the caller charges the
 * player. NewUser must have run for components to start at level 1, as a missing level reads as 0.
 */
#include "data/model/GXWeapon.h"

#include "data/model/GXModel.h"
#include "data/model/ModelContext.h"
#include "data/tables/NumberCast.h"
#include "data/tables/PMConfigReader.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {

using PMConfig::Weapon;

bool GXWeapon::IsBought(std::string_view weaponID) const { return Flag(BuyKey(weaponID)); }
bool GXWeapon::IsCheck(std::string_view weaponID) const { return Flag(CheckKey(weaponID)); }

void GXWeapon::Buy(std::string_view weaponID) {
  context_.prefs.SetInt(BuyKey(weaponID), 1);
  Check(weaponID);
}

void GXWeapon::Check(std::string_view weaponID) { context_.prefs.SetInt(CheckKey(weaponID), 1); }

// Ownership alone is written, so HasUnCheck can still report these weapons as new.
void GXWeapon::BuyAllWeapon() {
  for (const char* id : Weapon::kWeaponIDs) context_.prefs.SetInt(BuyKey(id), 1);
}

bool GXWeapon::HasUnCheck() const {
  const int unlocked = model_.UnlockLevelNum();
  for (const char* id : Weapon::kWeaponIDs) {
    const PMConfig::WeaponBean* row = context_.tables.weapon.GetWeapon(std::string(id));
    // A weapon counts from the moment its level is reached: UnlockLevel 5 qualifies with 5 levels
    // unlocked. Ids without a table row are skipped, and ownership plays no part.
    if (row && row->UnlockLevel <= unlocked && !IsCheck(id)) return true;
  }
  return false;
}

int GXWeapon::CurrentLevel(std::string_view weaponID, GunComponentType type) const {
  // The key contains the component type's numeric value, so renumbering the enum would attach
  // stored levels to the wrong components.
  return context_.prefs.GetInt(ComponentLevelKey(weaponID, type), 0);
}

void GXWeapon::UpgradeLevel(std::string_view weaponID, GunComponentType type) {
  const int level = CurrentLevel(weaponID, type);
  // At the top level the call does nothing and gives no sign of it, so check CanUpgrade or the
  // level before charging.
  if (level < MaxLevel(weaponID, type)) context_.prefs.SetInt(ComponentLevelKey(weaponID, type), level + 1);
}

bool GXWeapon::CanUpgrade(std::string_view weaponID) const {
  for (const GunComponentType type : {GunComponentType::ClipSize, GunComponentType::Damage,
                                      GunComponentType::FireRate, GunComponentType::Reload})
    if (CurrentLevel(weaponID, type) < MaxLevel(weaponID, type)) return true;
  return false;
}

// Each component is judged alone against the full balance, and one currency is enough: with 500
// cash and 0 gold, a next level priced at 400 cash or 3 gold gives true. True therefore does not
// mean that several upgrades can be paid together.
bool GXWeapon::EnoughCurrencyUpgrade(std::string_view weaponID) const {
  const int cash = model_.Cash();
  const int gold = model_.Gold();
  for (const GunComponentType type : allType) {
    const int level = CurrentLevel(weaponID, type);
    if (level >= MaxLevel(weaponID, type)) continue;
    const PMConfig::UpgradeBean* next = context_.tables.upgrade.GetBean(std::string(weaponID), type, level + 1);
    if (next && (cash >= next->NumCash || gold >= next->NumGold)) return true;
  }
  return false;
}

std::string GXWeapon::PistolEuip() const { return context_.prefs.GetString(KEY_PISTOL_EQUIP, ""); }
std::string GXWeapon::MachineGunEuip() const { return context_.prefs.GetString(KEY_MACHINEGUN_EQUIP, ""); }

// Replaces whatever the slot held; ownership is not checked here.
void GXWeapon::EquipWeapon(const PMConfig::WeaponBean& bean) {
  context_.prefs.SetString(bean.WeaponType == Weapon::kPistolType ? KEY_PISTOL_EQUIP : KEY_MACHINEGUN_EQUIP,
                           bean.StringID);
}

bool GXWeapon::IsEquip(std::string_view weaponID) const {
  return PistolEuip() == weaponID || MachineGunEuip() == weaponID;
}

int GXWeapon::Power(std::string_view weaponID) const {
  int power = 0;
  // Each component is truncated before adding, so rows of 10.9 and 10.9 add 20, not 21. Summing
  // first would give other totals than the table-based steps in NextLevelPower.
  for (const GunComponentType type : allType) power += RowPower(weaponID, type, CurrentLevel(weaponID, type));
  return power;
}

int GXWeapon::MaxPower(std::string_view weaponID) const {
  int power = 0;
  for (const GunComponentType type : allType) power += RowPower(weaponID, type, MaxLevel(weaponID, type));
  return power;
}

int GXWeapon::NextLevelPower(std::string_view weaponID, GunComponentType type) const {
  const int level = CurrentLevel(weaponID, type);
  // With no higher level to preview, the present power is returned, so the caller sees a gain of
  // 0.
  if (level >= MaxLevel(weaponID, type)) return Power(weaponID);
  // Swaps one component's share and keeps the other three: a total of 40 whose component goes from
  // 10 to 13 gives 43.
  return Power(weaponID) + RowPower(weaponID, type, level + 1) - RowPower(weaponID, type, level);
}

std::string GXWeapon::GetMaxPowerGunIDEuiped() const {
  const std::string pistol = PistolEuip();
  const std::string machineGun = MachineGunEuip();
  return Power(pistol) > Power(machineGun) ? pistol : machineGun;
}

int GXWeapon::GetMaxPowerOfEquiped() const { return Power(GetMaxPowerGunIDEuiped()); }

std::string GXWeapon::FormatPower(int power, const PMConfig::LevelBean& bean) {
  // With a yellow mark of 100 and a green mark of 150, a power of 80 gives "[ff0000]80[-]/150".
  // The target shown is the green mark, even while the power is still below yellow.
  return GetFormatPower(power, bean) + std::to_string(power) + "[-]/" + std::to_string(bean.PowerGreen);
}

std::string GXWeapon::GetFormatPower(int power, const PMConfig::LevelBean& bean) {
  if (power < bean.PowerYellow) return "[ff0000]";
  // Reaching a mark is enough: in that example 100 is already yellow and 150 already green.
  return power < bean.PowerGreen ? "[ffff00]" : "[00ff00]";
}

void GXWeapon::NewUser() {
  for (const char* id : Weapon::kWeaponIDs) {
    context_.prefs.SetInt(CheckKey(id), 0);
    context_.prefs.SetInt(BuyKey(id), 0);
    for (const GunComponentType type : allType) context_.prefs.SetInt(ComponentLevelKey(id, type), 1);
  }
  // Must follow the loop above, which clears the owned and seen flags of every listed weapon and
  // would wipe these two as well.
  for (const char* id : {Weapon::kDefaultMachineGun, Weapon::kDefaultPistol}) {
    Check(id);
    Buy(id);
  }
  context_.prefs.SetString(KEY_PISTOL_EQUIP, Weapon::kDefaultPistol);
  context_.prefs.SetString(KEY_MACHINEGUN_EQUIP, Weapon::kDefaultMachineGun);
}

bool GXWeapon::Flag(const std::string& key) const { return context_.prefs.GetInt(key, 0) > 0; }

int GXWeapon::RowPower(std::string_view weaponID, GunComponentType type, int level) const {
  const PMConfig::UpgradeBean* row = context_.tables.upgrade.GetBean(std::string(weaponID), type, level);
  // A missing row gives 0 instead of failing, so one gap in the table lowers the sum but leaves
  // the other components counted.
  return row ? PMConfig::TruncateToInt(row->Power) : 0;
}

int GXWeapon::MaxLevel(std::string_view weaponID, GunComponentType type) const {
  return context_.tables.upgrade.MaxLevel(std::string(weaponID), type);
}

}  // namespace Database
