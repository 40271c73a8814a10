/*
 * Fetches the menu screens' table of makers from the given world's services.
 */
#include "ui/MenuScreenFactories.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

MenuScreenFactories& MenuScreenFactories::Of(eng::World& world) {
  return WorldServices::Get<MenuScreenFactories>(world);
}

}  // namespace qJ
