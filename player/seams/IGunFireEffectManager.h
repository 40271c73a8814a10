#pragma once

namespace qJ {

// The player's gun effects as a death that completes the mission uses them. The weapons
// install it as a world service; without one, nothing is stopped.
class IGunFireEffectManager {
 public:
  virtual ~IGunFireEffectManager() = default;
  // Ends the firing effects at once.
  virtual void StopFire() = 0;
};

}  // namespace qJ
