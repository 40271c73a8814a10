/*
 * Finds the world's bullet camera through the shared service lookup.
 */
#include "flow/IBulletCamera.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

IBulletCamera& IBulletCamera::Of(eng::World& world) { return WorldServices::Get<IBulletCamera>(world); }

}  // namespace qJ
