#pragma once
#include <map>
#include <string>
#include <utility>

#include "player/hooks/IWeaponModel.h"

namespace qJ::test {

// The tests' weapon model: held in memory, starting from the first-run values, set freely. The
// game reads the saved model through SavedWeaponModel.
class WeaponModelTestDouble : public IWeaponModel, public Database::PMConfig::ComponentLevels {
 public:
  using GunComponentType = Database::PMConfig::GunComponentType;

  std::string pistol = "Weapon_1";      // the pistol slot
  std::string machineGun = "Weapon_4";  // the machine-gun slot
  int grenades = 3;
  int defaultLevel = 1;                 // a component's level unless `levels` names it
  std::map<std::pair<std::string, GunComponentType>, int> levels;
  int grenadeChanges = 0;               // ChangeGrenade calls

  bool IsEquip(std::string_view weaponID) const override { return weaponID == pistol || weaponID == machineGun; }
  std::string MachineGunEuip() const override { return machineGun; }
  const Database::PMConfig::ComponentLevels& Levels() const override { return *this; }
  int NumGrenade() const override { return grenades; }
  void ChangeGrenade(int num) override {
    ++grenadeChanges;
    if (grenades + num >= 0) grenades += num;
  }
  int CurrentLevel(std::string_view weaponID, GunComponentType type) const override {
    const auto found = levels.find({std::string(weaponID), type});
    return found == levels.end() ? defaultLevel : found->second;
  }
};

}  // namespace qJ::test
