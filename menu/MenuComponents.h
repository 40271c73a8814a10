#pragma once

namespace eng {
class World;
}

namespace mv::ui {

// Registers the menu scene's components and its screens with its screen manager, each under its
// key, and makes the menu loading's screens those that know the level list.
void InstallMenuScreens(eng::World& world);

}  // namespace mv::ui
