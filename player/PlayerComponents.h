#pragma once

namespace eng {
class ComponentRegistry;
}

namespace qJ {

// Registers every component of the player's folder that content can name.
void RegisterPlayerComponents(eng::ComponentRegistry& registry);

}  // namespace qJ
