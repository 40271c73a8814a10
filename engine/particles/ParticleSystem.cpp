#include "engine/particles/ParticleSystem.h"

namespace eng {

void ParticleSystem::OnCreate() {
  if (playOnAwake) Play();
}

}  // namespace eng
