/*
 * Keeps two particle effects under the vehicle and switches each on at most once.
 * InitParticleEffects may run early or repeatedly, since it fills only empty handles; Smog and
 * Explode call it again themselves, so they also work without an earlier call. The isSmog and
 * isExplode flags stay set after the first call, even when a template could not be made.
 */
#include "player/vehicle/PlayerVehicleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/debug/GlobalReference.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/effects/ParticleHelper.h"
#include "player/seams/ISoundManager.h"

namespace qJ {

eng::SceneObject* PlayerVehicleEffect::MakeEffect(const char* path,
                                                  const eng::Handle<eng::SceneObject>& anchor,
                                                  const char* field) {
  eng::SceneObject* effect = SceneObjectHelper::Initiate(path);
  // The handle then stays empty, so the next InitParticleEffects tries again.
  if (!effect) return nullptr;
  effect->SetParent(&Owner());
  if (anchor) {
    effect->SetPosition(anchor->Position());
  } else {
    eng::Log::Warning("vehicle '", Owner().Name(), "': PlayerVehicleEffect has no ", field,
                      "; its effect sits at the vehicle's origin");
    effect->SetPosition(Owner().Position());
  }
  ParticleHelper::TurnParticles(*effect, false);
  return effect;
}

void PlayerVehicleEffect::InitParticleEffects() {
  if (!smog) smog = MakeEffect(kSmogTemplate, smogPosition, "smogPosition");
  if (!explode) explode = MakeEffect(kExplosionTemplate, explosionPosition, "explosionPosition");
}

void PlayerVehicleEffect::Smog() {
  if (isSmog) return;
  isSmog = true;
  InitParticleEffects();
  if (smog) ParticleHelper::TurnParticles(*smog, true);
}

void PlayerVehicleEffect::Explode() {
  if (isExplode) return;
  InitParticleEffects();
  isExplode = true;
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) {
    const GlobalReference* refs = GlobalReference::Instance();
    // The sound is played at the scene camera when there is one, otherwise at the vehicle itself.
    const eng::SceneObject* ear = refs && refs->camScene ? refs->camScene.Get() : &Owner();
    sounds->Play(kExplosionSound, *ear);
  }
  if (explode) ParticleHelper::TurnParticles(*explode, true);
}

}  // namespace qJ
