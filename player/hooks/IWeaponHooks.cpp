/*
 * Looks up the world's weapon hooks through the shared service helper.
 */
#include "player/hooks/IWeaponHooks.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

IWeaponHooks& IWeaponHooks::Of(eng::World& world) { return WorldServices::Get<IWeaponHooks>(world); }

}  // namespace qJ
