#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {
class World;
}
namespace Database {
class GXController;
}

namespace game {

// The start scene the engine opens first; it holds only the launch component.
inline constexpr const char* kStartScene = "Start";

// Every engine service and game module a world of the game needs, and the components content can
// name (tests that load the game's scenes use this too).
void InstallGameModules(eng::World& world);

// The saved model's settings as the world's settings service (the sound service and the settings
// handlers read and write them), with the settings handlers' analytics event and joystick switch.
void InstallSavedSettings(eng::World& world, Database::GXController& controller);

// Readies a world for the game: the content root, the build list, every module's components,
// the physics, input and widget-kit services, the design tables loaded and checked, and the
// start scene loaded (its launch component asks for the menus one frame later). The game cannot
// run without its tables: when they are broken, the answer is one message naming the file, row
// and field, and nothing is started.
std::optional<std::string> BootGame(eng::World& world, const std::filesystem::path& contentRoot);

// The level that --level asks for, after the boot: "test" is the first level (id 0), a number
// must be a level id of the level table. Nothing for an empty text; on a bad one, nothing and
// `error` says why.
std::optional<int> StartLevel(const std::string& text, std::string* error);

}  // namespace game
