#pragma once
#include <filesystem>

namespace eng {
class World;
}

namespace game {

// The start scene the engine opens first; it holds only the launch component.
inline constexpr const char* kStartScene = "Start";

// Readies a world for the game: the content root, the build list, every module's components,
// and the start scene loaded (its launch component asks for the menus one frame later).
void BootGame(eng::World& world, const std::filesystem::path& contentRoot);

}  // namespace game
