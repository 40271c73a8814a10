#pragma once

namespace eng {
class ComponentRegistry;
}

namespace qJ {

// Registers every component of the framework, so content can name them and copies keep them.
void RegisterFrameworkComponents(eng::ComponentRegistry& registry);

}  // namespace qJ
