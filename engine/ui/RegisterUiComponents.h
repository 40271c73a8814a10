#pragma once

namespace eng {

class ComponentRegistry;

// Makes the widget kit's components known by name to templates, scenes and object copies.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace eng
