#pragma once
#include <string_view>

namespace eng {
class World;
}

namespace qJ {

// The sounds of the player's movement: one-shot clips and the looped running steps. The game's
// sound service fills this seam as a world service; until then ButtonSoundPlayerSounds plays the
// one-shots through the framework's button-sound player and keeps no steps loop.
class IPlayerSounds {
 public:
  virtual ~IPlayerSounds() = default;

  // The world's sounds; the fallback when none is installed.
  static IPlayerSounds& Of(eng::World& world);

  // Plays the clip (a name under "Sound/") once.
  virtual void Play(std::string_view clip) = 0;
  // Starts or stops the running-steps loop, at a pitch while it runs.
  virtual void TurnRunStep(bool on, float pitch = 1.0f) = 0;
};

}  // namespace qJ
