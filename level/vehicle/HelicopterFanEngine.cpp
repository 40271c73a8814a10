/*
 * Nine frames of this fixed step make one full turn.
 */
#include "level/vehicle/HelicopterFanEngine.h"

#include "engine/core/SceneObject.h"

namespace qJ {

void HelicopterFanEngine::OnFrame() { Owner().Rotate({0.0f, 0.0f, kDegreesPerFrame}); }

}  // namespace qJ
