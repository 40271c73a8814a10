#pragma once

namespace eng {
class ComponentRegistry;
class World;
}  // namespace eng

namespace qJ {
class PlayScreenFactories;
}

namespace mv::ui {

// Makes the screen framework's components known by name to templates and object copies.
void RegisterGameUiComponents(eng::ComponentRegistry& registry);
// Registers the play scene's screens with its manager: a screen whose own class has not come
// yet is a plain panel or dialog of its kind that only opens and closes its page.
void InstallGameUi(eng::World& world);
// Registers the dialogs and the shop that both scenes build (buy booster, no currency, energy,
// the currency shop) in a scene's table.
void InstallPayingScreens(qJ::PlayScreenFactories& factories);

}  // namespace mv::ui
