/*
 * Makes the tuning values and the table reader known to the component registry, in one call.
 */
#include "data/DataComponents.h"

#include "data/config/GlobalConfig.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/ComponentRegistry.h"

namespace Database {

void RegisterDataComponents(eng::ComponentRegistry& registry) {
  registry.Register<GlobalConfig>();
  registry.Register<PMConfig::PMConfigReader>();
}

}  // namespace Database
