/*
 * Adds the scene-effect component types to the given registry, one call per type, so that scenes
 * and templates can carry them. A new component of this kind needs its header and its own Register
 * line here.
 */
#include "player/effects/SceneEffectComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/effects/CameraOrbitBrowse.h"
#include "player/effects/FlagWave.h"
#include "player/effects/LookAtCamera.h"
#include "player/effects/ScaleParticle.h"
#include "player/effects/ShellTimeScale.h"
#include "player/effects/SimpleVelocityLimiter.h"
#include "player/effects/Tree.h"
#include "player/effects/sky.h"

namespace qJ {

void RegisterSceneEffectComponents(eng::ComponentRegistry& registry) {
  registry.Register<ScaleParticle>();
  registry.Register<FlagWave>();
  registry.Register<sky>();
  registry.Register<Tree>();
  registry.Register<LookAtCamera>();
  registry.Register<ShellTimeScale>();
  registry.Register<SimpleVelocityLimiter>();
  registry.Register<CameraOrbitBrowse>();
}

}  // namespace qJ
