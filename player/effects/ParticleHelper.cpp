/*
 * Switches and plays particle systems in bulk. The object form of SetParticleEmit collects the
 * systems and hands them to the list form, while TurnParticles also starts or stops them.
 */
#include "player/effects/ParticleHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace qJ {

void ParticleHelper::SetParticleEmit(const std::vector<eng::ParticleSystem*>& emitters, bool emitter) {
  // Entries are used unchecked, so the list must hold no null pointer.
  for (eng::ParticleSystem* system : emitters) system->SetEmissionEnabled(emitter);
}

void ParticleHelper::SetParticleEmit(eng::SceneObject& obj, bool flag) {
  SetParticleEmit(obj.GetComponentsInChildren<eng::ParticleSystem>(), flag);
}

void ParticleHelper::TurnParticles(eng::SceneObject& obj, bool flag) {
  const std::vector<eng::ParticleSystem*> systems = obj.GetComponentsInChildren<eng::ParticleSystem>();
  for (eng::ParticleSystem* system : systems) {
    system->SetEmissionEnabled(flag);
    if (flag) system->Play();
    else system->Stop();
  }
}

void ParticleHelper::Play(eng::SceneObject& obj) {
  for (eng::ParticleSystem* system : obj.GetComponents<eng::ParticleSystem>()) system->Play();
}

}  // namespace qJ
