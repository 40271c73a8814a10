#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace qJ {

// Registers the fade, so scenes can place it.
void RegisterPlayComponents(eng::ComponentRegistry& registry);
// Installs the game's loading steps as the world's loading hooks.
void InstallPlay(eng::World& world);

}  // namespace qJ
