#pragma once
#include <string>

#include "framework/ui/UIMessages.h"

namespace eng {
class World;
}

namespace qJ {

// The play scene's screens as the in-play actions and the play loading use them: its UI-state
// manager (PlayingUIManager) and the result screen's flags (UIWinLoseState). The play screens install it as a world service;
// without one, this class's own answers run: each screen asked for is printed and remembered.
class IPlayScreens {
 public:
  static constexpr const char* UI_PLAYING = "gameplaypanel";   // the HUD
  static constexpr const char* UI_PAUSE = "pausepanel";
  static constexpr const char* UI_WIN_LOSE = "winlosepanel";   // first message: bool won

  std::string currentKey;    // the last screen asked for by this class's own answers
  std::string previousKey;   // the one before it, where Last goes back to

  virtual ~IPlayScreens() = default;

  // The world's play screens; this class's own answers when none is installed.
  static IPlayScreens& Of(eng::World& world);

  // Next(key, messages) on the play scene's UI-state manager.
  virtual void Next(const std::string& key, const UIMessages& messages = {});
  // Last() with no key: back to the screen before the current one.
  virtual void Last();
  // The result screen's flag: this level was won for the first time.
  virtual bool IsFirstWin() const { return false; }
  // Frees the result screen's continue, restart and easy-mode buttons for the next result.
  virtual void ClearResultLock() {}
  // The pause screen is open (UIPauseState isPausing): the level's clock holds still.
  virtual bool IsPausing() const { return currentKey == UI_PAUSE; }
};

}  // namespace qJ
