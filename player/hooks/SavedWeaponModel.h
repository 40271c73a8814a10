#pragma once
#include "player/hooks/IWeaponModel.h"

namespace Database {
class GXController;
}

namespace qJ {

// The weapon model as the run's saved model holds it: the saved weapon slots and component
// levels, and the saved grenade count.
class SavedWeaponModel : public IWeaponModel {
 public:
  explicit SavedWeaponModel(Database::GXController& controller);

  // Makes this the world's weapon model; the controller must outlive the world's services.
  static void Install(eng::World& world, Database::GXController& controller);

  bool IsEquip(std::string_view weaponID) const override;
  std::string MachineGunEuip() const override;
  const Database::PMConfig::ComponentLevels& Levels() const override;
  int NumGrenade() const override;
  void ChangeGrenade(int num) override;

 private:
  Database::GXController& controller_;
};

}  // namespace qJ
