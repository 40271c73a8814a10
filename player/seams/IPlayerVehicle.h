#pragma once

namespace qJ {

// The vehicle the player rides, as the player's hit points drive it (the vehicle's effects and
// its scripted engine, on the vehicle's object). Without one, the player is on foot.
class IPlayerVehicle {
 public:
  virtual ~IPlayerVehicle() = default;
  // Readies the vehicle's particle effects.
  virtual void InitParticleEffects() {}
  // Starts the damaged vehicle's smoke.
  virtual void Smog() {}
  // Blows the vehicle up.
  virtual void Explode() {}
  // Halts the vehicle's engine where it is (stops all its routines).
  virtual void StopEngine() {}
};

}  // namespace qJ
