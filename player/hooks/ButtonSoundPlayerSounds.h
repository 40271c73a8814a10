#pragma once
#include "player/hooks/IPlayerSounds.h"

namespace qJ {

// The player's sounds until the sound service fills the seam: one-shots go to the world's
// button-sound player (silence without one); the running-steps loop does not exist.
class ButtonSoundPlayerSounds : public IPlayerSounds {
 public:
  explicit ButtonSoundPlayerSounds(eng::World& world) : world_(world) {}

  void Play(std::string_view clip) override;
  void TurnRunStep(bool, float) override {}

 private:
  eng::World& world_;
};

}  // namespace qJ
