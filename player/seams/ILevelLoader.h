#pragma once
#include <string_view>

namespace qJ {

// The level builder as the weapons use it. The level loader installs it as a world service
// while a level exists; without one there is no level: no free training, and signals go nowhere.
class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // The level row's mission type is "Bot_FreeTraining": weapons keep their template values.
  virtual bool IsTrain() const { return false; }
  // Every scripted actor of the level receives the signal ("PlayerShoot").
  virtual void Signal(std::string_view /*name*/) {}
};

}  // namespace qJ
