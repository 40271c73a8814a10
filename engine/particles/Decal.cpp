/*
 * Keeps a decal's age from frame time and derives its opacity from that age.
 */
#include "engine/particles/Decal.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

void Decal::OnEnable() {
  if (restartOnEnable) Restart();
}

void Decal::OnFrame() { Advance(GetWorld().GetTime().DeltaTime()); }

void Decal::Restart() {
  age_ = 0.0f;
  started_ = true;
}

void Decal::Advance(float seconds) {
  if (!started_ || seconds <= 0.0f) return;
  age_ += seconds;
}

// With a lifeTime of 2, an age of 0.5 gives 0.75.
float Decal::Alpha() const {
  if (!started_ || lifeTime <= 0.0f) return 0.0f;
  return std::clamp(1.0f - age_ / lifeTime, 0.0f, 1.0f);
}

}  // namespace eng
