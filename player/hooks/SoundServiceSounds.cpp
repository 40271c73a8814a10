/*
 * Connects the ISoundManager seam to the scene's sound service, covering queued clips, one-shots,
 * loops and effect sources. It holds no state: each call finds the service again, and a call made
 * without one does nothing.
 */
#include "player/hooks/SoundServiceSounds.h"

#include <memory>

#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "engine/core/World.h"

namespace qJ {
namespace {

Database::SoundManager* Service() { return Database::SoundManager::Instance(); }

}  // namespace

void SoundServiceSounds::Install(eng::World& world) {
  world.SetService<ISoundManager>(std::make_shared<SoundServiceSounds>());
}

void SoundServiceSounds::Play(std::string_view clip) {
  if (auto* sound = Service()) sound->Play(clip);
}

void SoundServiceSounds::Play(std::string_view clip, const eng::SceneObject& at) {
  if (auto* sound = Service()) sound->Play(clip, at);
}

void SoundServiceSounds::PlayEnemyHit() {
  if (auto* sound = Service()) sound->Play(Database::SoundURI::PickEnemyHit());
}

void SoundServiceSounds::PlayEnemyDead() {
  if (auto* sound = Service()) sound->Play(Database::SoundURI::GetEnemyDead());
}

// The queue plays a 2-D request at the one-shot source's pitch, so the fitted pitch is dropped.
void SoundServiceSounds::PlayFitted(std::string_view clip, float /*seconds*/) { Play(clip); }

void SoundServiceSounds::PlayOneShot(std::string_view clip) {
  if (auto* sound = Service()) sound->PlayOneShot(clip);
}

// Not remembered here: a loop switched on while there is no service has to be asked for again.
void SoundServiceSounds::TurnPlayerDanger(bool on) {
  if (auto* sound = Service()) sound->TurnPlayerDanger(on);
}

void SoundServiceSounds::TurnLowHP(bool on) {
  if (auto* sound = Service()) sound->TurnLowHP(on);
}

void SoundServiceSounds::TurnRunStep(bool on, float pitch) {
  if (auto* sound = Service()) sound->TurnRunStep(on, pitch);
}

// A source offered without a service is not kept for later, so it must be added again once one
// exists.
void SoundServiceSounds::AddSfxAudio(eng::AudioSource* source) {
  if (auto* sound = Service()) sound->AddSfxAudio(source);
}

}  // namespace qJ
