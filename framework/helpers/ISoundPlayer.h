#pragma once
#include <string_view>

namespace qJ {

// The sound service as the framework's helpers use it; the game's sound service installs itself
// as this world service. Without one, nothing sounds.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  // Plays the clip (a name under "Sound/") once.
  virtual void PlayOneShot(std::string_view clip) = 0;
};

}  // namespace qJ
