/*
 * Passes weapon and grenade queries on to the controller's saved model, keeping only a reference
 * to the controller. The model must be in place before the first query, and changes to it show on
 * the next one.
 */
#include "player/hooks/SavedWeaponModel.h"

#include <memory>

#include "engine/core/World.h"
#include "platform/controller/GXController.h"

namespace qJ {

SavedWeaponModel::SavedWeaponModel(Database::GXController& controller) : controller_(controller) {}

void SavedWeaponModel::Install(eng::World& world, Database::GXController& controller) {
  world.SetService<IWeaponModel>(std::make_shared<SavedWeaponModel>(controller));
}

bool SavedWeaponModel::IsEquip(std::string_view weaponID) const { return controller_.model->Weapon().IsEquip(weaponID); }

std::string SavedWeaponModel::MachineGunEuip() const { return controller_.model->Weapon().MachineGunEuip(); }

// Returned by reference, so callers read the saved weapon record itself.
const Database::PMConfig::ComponentLevels& SavedWeaponModel::Levels() const { return controller_.model->Weapon(); }

int SavedWeaponModel::NumGrenade() const { return controller_.model->Props().NumGrenade(); }

void SavedWeaponModel::ChangeGrenade(int num) { controller_.model->Props().ChangeGrenade(num); }

}  // namespace qJ
