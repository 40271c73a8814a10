#include "flow/IMenuScreens.h"

#include "engine/core/Log.h"
#include "framework/scene/MenuEntry.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {

IMenuScreens& IMenuScreens::Of(eng::World& world) {
  return WorldServices::Get<IMenuScreens>(world);
}

// The game installs the menu's screens; a world without them cannot show a first screen.
void IMenuScreens::Open(const mv::MenuEntry& entry) {
  eng::Log::Error("no menu screens are installed: screen '", entry.screen, "' cannot open");
}

}  // namespace qJ
