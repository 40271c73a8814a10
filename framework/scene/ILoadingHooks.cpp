#include "framework/scene/ILoadingHooks.h"

#include "engine/core/Log.h"
#include "framework/scene/MenuEntry.h"

namespace mv {

// Until the screens exist the first menu screen is a placeholder: its key is printed.
void ILoadingHooks::FinishMenu(const MenuEntry& entry) {
  eng::Log::Info("first menu screen: ", entry.screen);
}

}  // namespace mv
