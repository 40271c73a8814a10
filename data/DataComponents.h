#pragma once

namespace eng {
class ComponentRegistry;
}

namespace Database {

// Registers the components of the game data that content can name (the tuning-values template,
// the table reader).
void RegisterDataComponents(eng::ComponentRegistry& registry);

}  // namespace Database
