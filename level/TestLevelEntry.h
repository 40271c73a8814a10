#pragma once
#include <optional>

namespace eng {
class World;
}

namespace qJ {

// The command line's way into a level (`--level N`): once the menus are first ready it charges
// the level's energy as the level list does and fades into the level.
class TestLevelEntry {
 public:
  // Watches the menus each frame; `startLevel` is entered as soon as they are first ready.
  static void Install(eng::World& world, std::optional<int> startLevel);
  // Starts the level now; false when the energy cannot be paid, a switch runs or the menus are
  // not ready.
  static bool Enter(eng::World& world, int levelId);
  // The menu scene has finished loading and no switch or fade runs.
  static bool MenusReady(eng::World& world);
};

}  // namespace qJ
