#pragma once

namespace eng {
class World;
}

namespace mv::ui {

// Registers the menu scene's components and its screens with its screen manager, each under its
// key.
void InstallMenuScreens(eng::World& world);

}  // namespace mv::ui
