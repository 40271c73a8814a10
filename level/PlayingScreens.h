#pragma once
#include "flow/IPlayScreens.h"

namespace eng {
class World;
}

namespace qJ {

// The play screens that the in-play actions and the play loading reach: the moves of the play
// scene's PlayingUIManager, made there on first use. The result screen's flags keep their
// defaults until the result screen exists.
class PlayingScreens : public IPlayScreens {
 public:
  bool Next(const std::string& key, const UIMessages& messages = {}) override;
  void Last() override;
  // The play scene's manager has the pause screen current.
  bool IsPausing() const override;

  // Makes it the world's play screens.
  static void Install(eng::World& world);
};

}  // namespace qJ
