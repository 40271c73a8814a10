#pragma once
#include <string>
#include <string_view>

#include "data/tables/ComponentLevels.h"

namespace eng {
class World;
}

namespace qJ {

// The saved weapon and item model as the weapons read it: the equipped weapons, each weapon's
// component levels, and the grenade count. The run's saved model fills this seam as a world
// service (SavedWeaponModel); until a world has one, MemoryWeaponModel stands in with the
// first-run values.
class IWeaponModel {
 public:
  virtual ~IWeaponModel() = default;
  // The world's model; the in-memory first-run values when none is installed.
  static IWeaponModel& Of(eng::World& world);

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
