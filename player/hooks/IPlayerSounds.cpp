/*
 * Finds the world's movement sounds, installing a one-shot player as the fallback on first need so
 * that later lookups find it.
 */
#include "player/hooks/IPlayerSounds.h"

#include <memory>

#include "engine/core/World.h"
#include "framework/helpers/ISoundPlayer.h"
#include "player/hooks/ButtonSoundPlayerSounds.h"

namespace qJ {

IPlayerSounds& IPlayerSounds::Of(eng::World& world) {
  if (IPlayerSounds* sounds = world.GetService<IPlayerSounds>()) return *sounds;
  auto fallback = std::make_shared<ButtonSoundPlayerSounds>(world);
  // Taken before the move empties the pointer; the world then keeps the object alive.
  IPlayerSounds& out = *fallback;
  world.SetService<IPlayerSounds>(std::move(fallback));
  return out;
}

void ButtonSoundPlayerSounds::Play(std::string_view clip) {
  if (ISoundPlayer* player = world_.GetService<ISoundPlayer>()) player->PlayOneShot(clip);
}

}  // namespace qJ
