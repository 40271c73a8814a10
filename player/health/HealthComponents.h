#pragma once

namespace eng {
class ComponentRegistry;
}

namespace qJ {

// Names the hit-point kinds, the body-part builder and the hit receivers for templates.
void RegisterHealthComponents(eng::ComponentRegistry& registry);

}  // namespace qJ
