#include "player/effects/ScaleParticle.h"

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace qJ {

void ScaleParticle::OnCreate() {
  for (const eng::ParticleSystem* system : Owner().GetComponentsInChildren<eng::ParticleSystem>()) {
    initialSizes.push_back(system->startSize);
    initialSizes.push_back(system->endSize);
    initialSizes.push_back(system->stretch);
  }
}

void ScaleParticle::OnFirstFrame() {
  Owner().SetLocalScale({ScaleSize, ScaleSize, ScaleSize});
  const float factor = Owner().LocalScale().Length();
  std::size_t i = 0;
  for (eng::ParticleSystem* system : Owner().GetComponentsInChildren<eng::ParticleSystem>()) {
    if (i + 3 > initialSizes.size()) break;  // a system added after creation keeps its sizes
    system->startSize = initialSizes[i] * factor;
    // An end size below 0 means "the start size throughout" and stays so.
    system->endSize =
        initialSizes[i + 1] < 0.0f ? initialSizes[i + 1] : initialSizes[i + 1] * factor;
    system->stretch = initialSizes[i + 2] * factor;
    i += 3;
  }
}

}  // namespace qJ
