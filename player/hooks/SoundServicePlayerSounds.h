#pragma once
#include "player/hooks/IPlayerSounds.h"

namespace qJ {

// The player's sounds through the scene's sound service: named one-shots join its queue, and the
// running-steps loop is its own. Silent in a scene without the service.
class SoundServicePlayerSounds : public IPlayerSounds {
 public:
  // Makes this the world's player sounds.
  static void Install(eng::World& world);

  void Play(std::string_view clip) override;
  void TurnRunStep(bool on, float pitch) override;
};

}  // namespace qJ
