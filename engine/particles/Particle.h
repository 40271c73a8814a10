#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// One live particle of a system, in world space.
struct Particle {
  Vector3 position;        // world position, metres
  Vector3 velocity;        // metres per second
  float age = 0.0f;        // seconds since it was emitted
  float lifetime = 1.0f;   // seconds it lives
  float size = 0.1f;       // billboard edge, metres

  // 1 when new, falling to 0 at the end of its life.
  float Remaining() const { return lifetime > 0.0f ? 1.0f - age / lifetime : 0.0f; }
};

}  // namespace eng
