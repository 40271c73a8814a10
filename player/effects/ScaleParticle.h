#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace qJ {

// Sizes a particle effect placed in a scene: on its first frame the object takes the scale
// (ScaleSize, ScaleSize, ScaleSize) and every particle system below it has its sizes multiplied
// by the length of that scale vector (ScaleSize x sqrt 3), the measure the effects were tuned to.
class ScaleParticle : public eng::Component {
 public:
  float ScaleSize = 1.0f;           // set in the scene
  std::vector<float> initialSizes;  // per system in order: start size, end size, streak length

  template <class S>
  static void Describe(S& s) {
    s.Field("ScaleSize", &ScaleParticle::ScaleSize);
  }

 protected:
  // Records the systems' sizes as they were authored.
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace qJ
