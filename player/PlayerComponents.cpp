#include "player/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace qJ {

void RegisterPlayerComponents(eng::ComponentRegistry& registry) {
  // Each part of the player adds its registrations here.
  (void)registry;
}

}  // namespace qJ
