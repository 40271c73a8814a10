#pragma once
#include <optional>

#include "engine/math/Vector3.h"

namespace Database {

// Where the play scene's sound service stands, every frame: the player's movement effect, which
// the player's module offers through this world service (installed at boot). While it has no
// position (the menus), the service stays put.
class ISoundAnchor {
 public:
  virtual ~ISoundAnchor() = default;
  // The movement effect's world position; nothing while the scene has none.
  virtual std::optional<eng::Vector3> Position() const = 0;
};

}  // namespace Database
