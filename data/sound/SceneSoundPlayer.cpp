/*
 * Forwards clips to the current SoundManager, looked up on every call.
 */
#include "data/sound/SceneSoundPlayer.h"

#include "data/sound/SoundManager.h"

namespace Database {

void SceneSoundPlayer::PlayOneShot(std::string_view clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(clip);
}

}  // namespace Database
