/*
 * Gives the sound service the movement effect's current position, looked up anew on each call so
 * that it follows the player, and no position while there is no effect.
 */
#include "player/motor/MovementSoundAnchor.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "player/motor/PlayerMovementEffect.h"

namespace qJ {

void MovementSoundAnchor::Install(eng::World& world) {
  world.SetService<Database::ISoundAnchor>(std::make_shared<MovementSoundAnchor>());
}

std::optional<eng::Vector3> MovementSoundAnchor::Position() const {
  if (const PlayerMovementEffect* effect = PlayerMovementEffect::Instance())
    return effect->Owner().Position();
  return std::nullopt;
}

}  // namespace qJ
