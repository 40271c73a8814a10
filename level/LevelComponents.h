#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace qJ {

// Registers the level's components that content can name.
void RegisterLevelComponents(eng::ComponentRegistry& registry);
// Installs the level builder as the world's: the play scene makes it on first use.
void InstallLevel(eng::World& world);

}  // namespace qJ
