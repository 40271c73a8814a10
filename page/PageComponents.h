#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace mv::ui {

// Makes the page system's components known by name to templates and object copies.
void RegisterPageComponents(eng::ComponentRegistry& registry);
// Scene switches show the loading page from now on (a world service).
void InstallLoadingPage(eng::World& world);

}  // namespace mv::ui
