#pragma once
#include <string_view>

namespace qJ {

// The in-level tutorial as the parts below the screens reach it: the player's parts send it the
// named signals that move a waiting step on, the play scene's screens ask it on every entry
// whether a step belongs to them, and the host's adverts hold back while a step shows. The HUD
// installs it as a world service; a world without the HUD has none, and nothing is taught there.
class IPlayingTutorial {
 public:
  virtual ~IPlayingTutorial() = default;

  // "move", "rotate", "btn_shoot", "use_grenade", "grenade_bombed", "switch_gun", ...
  virtual void Signal(std::string_view name) = 0;
  // A screen of the play scene has just been entered: true when a step now shows for it.
  virtual bool TriggerTutor() = 0;
  // Takes the showing step off the screen (the play scene's screens are being prepared, the
  // result screen opens); the next matching screen entry shows it again.
  virtual void Hide() = 0;
  // A step shows.
  virtual bool IsTutoring() const = 0;
};

}  // namespace qJ
