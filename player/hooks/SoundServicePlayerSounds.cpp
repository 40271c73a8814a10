/*
 * Feeds the player's movement sounds to the sound service, found again on each call. Without a
 * service the request is lost: a steps loop asked for then does not start later.
 */
#include "player/hooks/SoundServicePlayerSounds.h"

#include <memory>

#include "data/sound/SoundManager.h"
#include "engine/core/World.h"

namespace qJ {

void SoundServicePlayerSounds::Install(eng::World& world) {
  world.SetService<IPlayerSounds>(std::make_shared<SoundServicePlayerSounds>());
}

void SoundServicePlayerSounds::Play(std::string_view clip) {
  if (Database::SoundManager* sound = Database::SoundManager::Instance()) sound->Play(clip);
}

void SoundServicePlayerSounds::TurnRunStep(bool on, float pitch) {
  if (Database::SoundManager* sound = Database::SoundManager::Instance()) sound->TurnRunStep(on, pitch);
}

}  // namespace qJ
