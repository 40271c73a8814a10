#pragma once
#include "level/PlayScreenFactories.h"

namespace qJ {

// How the menu scene's screen manager makes each of its screens: the menu screens' modules
// register a maker per key at start-up, the same way the play scene's screens do, in a table of
// their own (several keys name a screen in both scenes).
class MenuScreenFactories : public PlayScreenFactories {
 public:
  // The world's table, made on first use.
  static MenuScreenFactories& Of(eng::World& world);
};

}  // namespace qJ
