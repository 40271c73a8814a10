#pragma once
#include "data/sound/ISoundAnchor.h"

namespace eng {
class World;
}

namespace qJ {

// Where the play scene's sound service stands: at the player's movement effect (the camera
// holder), so the service's own sources sound from the player. Nothing in a scene without it.
class MovementSoundAnchor : public Database::ISoundAnchor {
 public:
  // Makes this the world's sound anchor.
  static void Install(eng::World& world);

  std::optional<eng::Vector3> Position() const override;
};

}  // namespace qJ
