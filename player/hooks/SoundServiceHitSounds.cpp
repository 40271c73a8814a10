/*
 * Carries hit and danger sounds from the ISoundManager seam to the sound service. The service is
 * looked up afresh on every call, so this object can be installed before a service exists and
 * keeps no pointer to one; calls made without a service are dropped.
 */
#include "player/hooks/SoundServiceHitSounds.h"

#include <memory>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "engine/core/World.h"

namespace qJ {
namespace {

Database::SoundManager* Service() { return Database::SoundManager::Instance(); }

}  // namespace

void SoundServiceHitSounds::Install(eng::World& world) {
  world.SetService<ISoundManager>(std::make_shared<SoundServiceHitSounds>());
}

void SoundServiceHitSounds::Play(std::string_view clip) {
  if (auto* sound = Service()) sound->Play(clip);
}

void SoundServiceHitSounds::Play(std::string_view clip, const eng::SceneObject& at) {
  if (auto* sound = Service()) sound->Play(clip, at);
}

void SoundServiceHitSounds::PlayEnemyHit() {
  // The clip is picked inside the test, so no pick is made when nothing can play it.
  if (auto* sound = Service()) sound->Play(Database::SoundURI::PickEnemyHit());
}

void SoundServiceHitSounds::PlayEnemyDead() {
  if (auto* sound = Service()) sound->Play(Database::SoundURI::GetEnemyDead());
}

void SoundServiceHitSounds::PlayOneShot(std::string_view clip) {
  if (auto* sound = Service()) sound->PlayOneShot(clip);
}

void SoundServiceHitSounds::TurnPlayerDanger(bool on) {
  if (auto* sound = Service()) sound->TurnPlayerDanger(on);
}

void SoundServiceHitSounds::TurnLowHP(bool on) {
  if (auto* sound = Service()) sound->TurnLowHP(on);
}

}  // namespace qJ
