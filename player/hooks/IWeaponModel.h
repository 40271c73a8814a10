#pragma once
#include <string>
#include <string_view>

#include "data/tables/ComponentLevels.h"
#include "framework/singleton/BootService.h"

namespace qJ {

// The saved weapon and item model as the weapons read it: the equipped weapons, each weapon's
// component levels, and the grenade count. The boot installs the run's saved model behind it as a
// world service (SavedWeaponModel); tests install doubles.
class IWeaponModel {
 public:
  virtual ~IWeaponModel() = default;
  // The world's model; none, with a logged error, in a world the boot did not set up.
  static IWeaponModel* Of(eng::World& world) {
    return BootService<IWeaponModel>(world, "saved weapon model");
  }

  // --- weapons (GXWeapon)
  virtual bool IsEquip(std::string_view weaponID) const = 0;  // in the pistol or machine-gun slot
  virtual std::string MachineGunEuip() const = 0;             // the machine-gun slot's weapon
  virtual const Database::PMConfig::ComponentLevels& Levels() const = 0;  // component levels
  // --- items (GXProps)
  virtual int NumGrenade() const = 0;
  // Adds num unless the count would go below 0; the change hooks run either way.
  virtual void ChangeGrenade(int num) = 0;
};

}  // namespace qJ
