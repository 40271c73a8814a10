#pragma once
#include "flow/IPlayScreens.h"

namespace qJ {

// The play screens' moves, which the level owns: those of the play scene's PlayingUIManager, made
// there on first use. The result screen's flags live with the result screen, so the screens
// complete this class (ResultPlayScreens) and install that.
class PlayingScreens : public IPlayScreens {
 public:
  bool Next(const std::string& key, const UIMessages& messages = {}) override;
  void Last() override;
  // The play scene's manager has the pause screen current.
  bool IsPausing() const override;
};

}  // namespace qJ
