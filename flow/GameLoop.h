#pragma once
#include "framework/singleton/SingletonScript.h"

namespace Database::PMConfig {
struct LevelBean;
}

namespace qJ {

// The in-play actions through which the level and the play screens end, pause, resume, retry
// and leave a level: the mission reports a win or a loss, the pause and result screens call the
// rest. Made as "_GameLoop" in the play scene on first use; no per-frame work. Retry and Exit
// act once: while a fade or a scene switch is under way they do nothing and charge nothing.
class GameLoop : public SingletonScript<GameLoop> {
 public:
  static constexpr int kFreeRetryOrders = 4;  // levels up to this order retry free while starless

  // The result screen, won.
  void Win();
  // Back to the HUD, the result screen lost, and the UI's input on (the play UI helper's).
  void Lose();
  // Game time stops, the fire button lets go and the pause screen opens.
  void Pause();
  // Game time runs again and the screen before the pause comes back.
  void Resume();
  // Charges the retry price (RetryCost), then fades with the play-button sound into the play
  // scene, which builds the level of the stored "Loading" parameter again. Nothing when the
  // price cannot be paid (the energy dialog has been asked for).
  void Retry();
  // Fades into the menus with the "Main" parameter: "train_hp" after a hit-point training
  // level, else "back" with the level id and the first-win flag. Ignored (false) while the
  // bullet camera flies or a fade or switch is under way; true when it set off.
  bool Exit();
  // Fades with the play-button sound into the play scene, free.
  void TestRetry();

  // The energy a retry of this level costs, 0 for free: never for the daily event; otherwise,
  // past the fourth level or with stars (`savedStar` > 0), the level's energy cost times
  // `discount`, cut toward zero.
  static int RetryCost(const Database::PMConfig::LevelBean& level, int savedStar, float discount);
  // A fade or a scene switch is under way: a second action would charge or switch twice.
  static bool Busy();

 private:
  // Fades into the play scene, with the play-button sound.
  void FadeToPlay();
};

}  // namespace qJ
