#pragma once

namespace eng {

class ComponentRegistry;

// Makes the ParticleSystem and Decal components nameable in templates ("type": "ParticleSystem"
// or "Decal", with the fields their Describe lists).
void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace eng
