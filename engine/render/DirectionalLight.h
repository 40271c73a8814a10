#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

// The scene's one sun-like light.
struct DirectionalLight {
  Vector3 direction{0.3f, -1.0f, 0.5f};           // the way the light travels (need not be unit)
  Color color{1.0f, 1.0f, 1.0f, 1.0f};             // diffuse colour; rgb may exceed 1
  Color ambient{0.35f, 0.35f, 0.38f, 1.0f};        // added everywhere, whatever the normal
};

}  // namespace eng
