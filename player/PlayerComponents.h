#pragma once

namespace eng {
class ComponentRegistry;
class World;
}

namespace qJ {

// Registers every component of the player's folder that content can name.
void RegisterPlayerComponents(eng::ComponentRegistry& registry);

// A world for the things of a level without the rest of the game (benchmarks, fuzz targets):
// the engine's and the game's components they are made of (physics, particles, drawing,
// widgets, framework, data, the player's own, navigation agents) and the physics and navigation
// services.
void InstallPlayerWorld(eng::World& world);

}  // namespace qJ
