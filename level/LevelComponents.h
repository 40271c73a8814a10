#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace qJ {

// Registers the level's components that content can name.
void RegisterLevelComponents(eng::ComponentRegistry& registry);
// Installs the test level as the world's level builder.
void InstallLevel(eng::World& world);

}  // namespace qJ
