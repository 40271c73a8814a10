#pragma once

namespace qJ {

// The player's gun effects as hit points use them: a death that completes the mission stops the
// firing, an enemy hit jolts the camera. The effects install it as a world service; without one,
// nothing is stopped or jolted.
class IGunFireEffectManager {
 public:
  virtual ~IGunFireEffectManager() = default;
  // Ends the firing effects at once.
  virtual void StopFire() = 0;
  // The camera's hit jolt of an enemy shot on the player.
  virtual void BeShoot() {}
};

}  // namespace qJ
