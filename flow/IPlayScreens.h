#pragma once
#include <string>

#include "framework/ui/UIMessages.h"

namespace eng {
class World;
}

namespace qJ {

// The play scene's screens as the in-play actions and the play loading use them: the moves of
// its UI-state manager (PlayingUIManager) and the result screen's flags (UIWinLoseState). The
// level module installs it as a world service; without one no screen opens and each move asked
// for is logged as an error.
class IPlayScreens {
 public:
  static constexpr const char* UI_PLAYING = "gameplaypanel";   // the HUD
  static constexpr const char* UI_PAUSE = "pausepanel";
  static constexpr const char* UI_WIN_LOSE = "winlosepanel";   // first message: bool won

  virtual ~IPlayScreens() = default;

  // The world's play screens (a stand-in that opens nothing when none is installed).
  static IPlayScreens& Of(eng::World& world);

  // Next(key, messages) on the play scene's UI-state manager; false when the move is refused.
  virtual bool Next(const std::string& key, const UIMessages& messages = {}) = 0;
  // Last() with no key: back to the screen below the current one.
  virtual void Last() = 0;
  // The result screen's flag: this level was won for the first time.
  virtual bool IsFirstWin() const { return false; }
  // Frees the result screen's continue, restart and easy-mode buttons for the next result.
  virtual void ClearResultLock() {}
  // The pause screen is open (UIPauseState isPausing): the level's clock holds still.
  virtual bool IsPausing() const { return false; }
};

}  // namespace qJ
