#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

// The scene's one directional light: it shines along its object's +Z.
class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;
  Color ambient{0.35f, 0.35f, 0.38f, 1.0f};

  template <class S>
  static void Describe(S& s) {
    s.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("ambient", &Light::ambient);
  }
};

}  // namespace eng
