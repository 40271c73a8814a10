#include "player/PlayerComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/health/HealthComponents.h"

namespace qJ {

void RegisterPlayerComponents(eng::ComponentRegistry& registry) {
  // Each part of the player adds its registrations here.
  RegisterHealthComponents(registry);
}

}  // namespace qJ
