/*
 * Looks the parts up per world and returns a reference, so callers need no null test.
 */
#include "framework/play/IPlayerParts.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

IPlayerParts& IPlayerParts::Of(eng::World& world) { return WorldServices::Get<IPlayerParts>(world); }

}  // namespace qJ
