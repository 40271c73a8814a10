#pragma once

namespace qJ {

// The player's gun effects as hit points use them: a death that completes the mission stops the
// firing, an enemy hit jolts the camera. The effects manager installs the real one
// (GunFireEffectService) as a world service when it is made; tests install recorders. A scene
// without the player's effects has none, and nothing is there to stop or jolt.
class IGunFireEffectManager {
 public:
  virtual ~IGunFireEffectManager() = default;
  // Ends the firing effects at once.
  virtual void StopFire() = 0;
  // The camera's hit jolt of an enemy shot on the player.
  virtual void BeShoot() = 0;
};

}  // namespace qJ
