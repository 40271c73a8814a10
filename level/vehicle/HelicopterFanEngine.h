#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Spins its object about its own z axis by a fixed angle every frame, not every second, and
// whatever the time scale: the bullet camera's shell keeps rolling while the game stands still.
class HelicopterFanEngine : public eng::Component {
 public:
  static constexpr float kDegreesPerFrame = 40.0f;

  template <class S>
  static void Describe(S&) {}

 protected:
  void OnFrame() override;
};

}  // namespace qJ
