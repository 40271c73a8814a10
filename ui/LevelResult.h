#pragma once
#include <array>

namespace Database {
class GXModel;
}
namespace Database::PMConfig {
class ExGlobal;
struct LevelBean;
}  // namespace Database::PMConfig

namespace mv::ui {

// The result of an ordinary level (neither training nor the daily event), as the result screen
// judges it and writes it into the saved model: the three star conditions, the star count and
// the cash reward. Judge reads nothing saved; Write changes the saved model and runs once per
// result (the screen holds the once).
struct LevelResult {
  // What the mission monitor recorded of the play.
  struct Play {
    bool won = false;
    float successUseTimeSec = 0.0f;  // play time when the win was found
    int headHitNum = 0;              // the player's head hits
    bool isDamgeWithMachineGun =
        false;  // some damage was dealt with a weapon other than the pistol
  };

  std::array<bool, 3> conditions{};  // kills, time, head shots (or pistol only)
  int stars = 0;                     // conditions met on a win; 0 on a loss
  int reward = 0;                    // cash paid for this result, also after a loss
  bool allStarsGold = false;         // the level's first three-star win: the bonus gold is paid

  // `first3Star`: the level has never been won with three stars.
  static LevelResult Judge(const Database::PMConfig::LevelBean& level, const Play& play,
                           const Database::PMConfig::ExGlobal& global, bool first3Star);

  // Into the saved model at once: the level counts as played, the stars only rise, from the
  // fifth level on a win unlocks the next one (the first four unlock theirs as their HUD first
  // opens), the first three-star win pays the bonus gold, and the reward is paid in cash.
  void Write(Database::GXModel& model, const Database::PMConfig::LevelBean& level,
             const Database::PMConfig::ExGlobal& global) const;

  // Levels below this index unlock their successor from the HUD instead.
  static constexpr int kFirstResultUnlockIdx = 4;
};

}  // namespace mv::ui
