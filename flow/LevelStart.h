#pragma once
#include <functional>

namespace qJ {

// The way into a level from the menus, shared by the level list, its warning dialog and the
// command line: after the fade, the level becomes the "Loading" parameter (in normal mode, with
// the energy its start charged, which the play scene hands back if the level cannot be built)
// and the game switches to the play scene.
class LevelStart {
 public:
  // Fades (or, in a scene without a fade object, goes at once) and then calls back; asks for
  // the play-button sound when `playSound`. False when a fade already runs: nothing is done.
  static bool FadeThen(std::function<void()> then, bool playSound);
  // Fades with the play-button sound into the level; false when a fade already runs.
  static bool FadeInto(int levelId, int chargedEnergy);
};

}  // namespace qJ
