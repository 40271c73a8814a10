/*
 * Passes both component types, each with its own static Describe, to the registry's Register
 * template.
 */
#include "engine/particles/ParticleRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/particles/Decal.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

void RegisterParticleComponents(ComponentRegistry& registry) {
  registry.Register<ParticleSystem>();
  registry.Register<Decal>();
}

}  // namespace eng
