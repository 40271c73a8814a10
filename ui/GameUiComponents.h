#pragma once

namespace eng {
class ComponentRegistry;
}

namespace mv::ui {

// Makes the screen framework's components known by name to templates and object copies.
void RegisterGameUiComponents(eng::ComponentRegistry& registry);

}  // namespace mv::ui
