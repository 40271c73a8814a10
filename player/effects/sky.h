#pragma once
#include "engine/core/Component.h"

namespace qJ {

// Drifts the clouds: each frame the main texture of its object's mesh renderer slides
// sideways by t x 0.003 texture widths per game second.
class sky : public eng::Component {
 public:
  float t = 1.0f;  // drift speed, set in the scene

  template <class S>
  static void Describe(S& s) {
    s.Field("t", &sky::t);
  }

  static constexpr float kDrift = 0.003f;  // texture widths per second at t = 1

 protected:
  void OnFrame() override;
};

}  // namespace qJ
