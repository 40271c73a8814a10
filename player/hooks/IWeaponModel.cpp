/*
 * Looks up the world's weapon model, naming MemoryWeaponModel as the helper's second type.
 */
#include "player/hooks/IWeaponModel.h"

#include "framework/singleton/WorldServices.h"
#include "player/hooks/MemoryWeaponModel.h"

namespace qJ {

IWeaponModel& IWeaponModel::Of(eng::World& world) { return WorldServices::Get<IWeaponModel, MemoryWeaponModel>(world); }

}  // namespace qJ
