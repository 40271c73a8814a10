#pragma once
#include <string_view>

#include "framework/helpers/ISoundPlayer.h"

namespace Database {

// The framework's button sounds, played by the current scene's sound service (its one-shot
// source, like every button kind's sound); nothing in a scene without one.
class SceneSoundPlayer final : public qJ::ISoundPlayer {
 public:
  void PlayOneShot(std::string_view clip) override;
};

}  // namespace Database
