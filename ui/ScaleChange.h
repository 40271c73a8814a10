#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace mv::ui {

// Jitters the object's scale every frame by up to randomData below or above its layout scale,
// for a flickering glow.
class ScaleChange : public eng::Component {
 public:
  float randomData = 0.1f;   // the largest offset, either way
  eng::Vector3 scale;        // the layout scale the jitter centres on
  float scaleRandom = 0.0f;  // the last offset

  template <class S>
  static void Describe(S& s) {
    s.Field("randomData", &ScaleChange::randomData);
  }

 protected:
  // The base is taken at creation, before the first jitter, so the jitter never drifts.
  void OnCreate() override;
  void OnEnable() override { Jitter(); }
  void OnFrame() override { Jitter(); }

 private:
  void Jitter();
};

}  // namespace mv::ui
