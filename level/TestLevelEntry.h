#pragma once
#include <optional>

namespace eng {
class World;
}

namespace qJ {

// The way from the menus into a level until the level list exists: once the menus are ready,
// Enter (or, once per run, the level asked for on the command line) charges the level's energy
// as the level list would, fades, stores the level as the "Loading" parameter and switches to
// the play scene.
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
