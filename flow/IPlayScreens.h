#pragma once
#include <string>

#include "framework/ui/UIMessages.h"

namespace qJ {

// The play scene's screens as the in-play actions and the play loading use them: the moves of
// its UI-state manager (PlayingUIManager) and the result screen's flags (UIWinLoseState). The
// screens install it as a world service; a world without them has none, and each move asked for
// there is logged as an error.
class IPlayScreens {
 public:
  static constexpr const char* UI_PLAYING = "gameplaypanel";  // the HUD
  static constexpr const char* UI_PAUSE = "pausepanel";
  static constexpr const char* UI_WIN_LOSE = "winlosepanel";  // first message: bool won

  virtual ~IPlayScreens() = default;

  // Next(key, messages) on the play scene's UI-state manager; false when the move is refused.
  virtual bool Next(const std::string& key, const UIMessages& messages = {}) = 0;
  // Last() with no key: back to the screen below the current one.
  virtual void Last() = 0;
  // The result screen's flag: this level was won for the first time.
  virtual bool IsFirstWin() const = 0;
  // Frees the result screen's continue, restart and easy-mode buttons for the next result.
  virtual void ClearResultLock() = 0;
  // The pause screen is open (UIPauseState isPausing): the level's clock holds still.
  virtual bool IsPausing() const = 0;
};

}  // namespace qJ
