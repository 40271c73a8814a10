/*
 * Looks up a world's player settings through the service helper, with MemoryPlayerSettings as the
 * second type.
 */
#include "player/hooks/IPlayerSettings.h"

#include "framework/singleton/WorldServices.h"
#include "player/hooks/MemoryPlayerSettings.h"

namespace qJ {

IPlayerSettings& IPlayerSettings::Of(eng::World& world) {
  return WorldServices::Get<IPlayerSettings, MemoryPlayerSettings>(world);
}

}  // namespace qJ
