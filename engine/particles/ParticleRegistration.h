#pragma once

namespace eng {

class ComponentRegistry;

// Makes the ParticleSystem component nameable in templates ("type": "ParticleSystem", with the
// fields "playOnAwake" and "emission").
void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace eng
