#pragma once
#include <string_view>

#include "framework/singleton/WorldServices.h"

namespace qJ {

// The in-level tutorial as the parts below the screens reach it: the player's parts send it the
// named signals that move a waiting step on, the play scene's screens ask it on every entry
// whether a step belongs to them, and the host's adverts hold back while a step shows. The HUD
// installs the real one as a world service; without it nothing is taught.
class IPlayingTutorial {
 public:
  virtual ~IPlayingTutorial() = default;

  // The world's tutorial; this class's own (silent) one when none is installed.
  static IPlayingTutorial& Of(eng::World& world) {
    return WorldServices::Get<IPlayingTutorial>(world);
  }

  // "move", "rotate", "btn_shoot", "use_grenade", "grenade_bombed", "switch_gun", ...
  virtual void Signal(std::string_view /*name*/) {}
  // A screen of the play scene has just been entered: true when a step now shows for it.
  virtual bool TriggerTutor() { return false; }
  // Takes the showing step off the screen (the play scene's screens are being prepared, the
  // result screen opens); the next matching screen entry shows it again.
  virtual void Hide() {}
  // A step shows.
  virtual bool IsTutoring() const { return false; }
};

}  // namespace qJ
