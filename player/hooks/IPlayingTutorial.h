#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace qJ {

// The in-level tutorial as the player's parts feed it: named signals that move a waiting step
// on. The tutorial manager fills this seam as a world service; until then signals go nowhere.
class IPlayingTutorial {
 public:
  virtual ~IPlayingTutorial() = default;

  // The world's tutorial; this class's own (silent) one when none is installed.
  static IPlayingTutorial& Of(eng::World& world);

  // PlayingTutorialManager::Signal: "move", "rotate", "btn_shoot", ...
  virtual void Signal(std::string_view /*name*/) {}
};

}  // namespace qJ
