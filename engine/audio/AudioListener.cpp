/*
 * Registers the listener with the world's AudioSystem while it is enabled and asks that system
 * which listener hears. In a world without one, enabling and disabling do nothing and no listener
 * is active.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace eng {

bool AudioListener::IsActiveListener() const {
  const AudioSystem* audio = GetWorld().GetService<AudioSystem>();
  return audio && audio->ActiveListener() == this;
}

void AudioListener::OnEnable() {
  if (AudioSystem* audio = GetWorld().GetService<AudioSystem>()) audio->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* audio = GetWorld().GetService<AudioSystem>()) audio->RemoveListener(*this);
}

}  // namespace eng
