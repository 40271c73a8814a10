#include "framework/scene/ILoadingHooks.h"

#include "engine/core/Log.h"
#include "framework/scene/MenuEntry.h"

namespace mv {

// The game installs its own loading hooks; without them no menu screen can open.
void ILoadingHooks::FinishMenu(const MenuEntry& entry) {
  eng::Log::Error("no loading hooks are installed: menu screen '", entry.screen, "' cannot open");
}

}  // namespace mv
