/*
 * Looks up the world's tutorial through the shared service helper.
 */
#include "player/hooks/IPlayingTutorial.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

IPlayingTutorial& IPlayingTutorial::Of(eng::World& world) { return WorldServices::Get<IPlayingTutorial>(world); }

}  // namespace qJ
