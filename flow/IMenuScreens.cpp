#include "flow/IMenuScreens.h"

#include "engine/core/Log.h"
#include "framework/scene/MenuEntry.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {

IMenuScreens& IMenuScreens::Of(eng::World& world) { return WorldServices::Get<IMenuScreens>(world); }

// Until the menu screens exist the first screen is a placeholder: its key is printed.
void IMenuScreens::Open(const mv::MenuEntry& entry) { eng::Log::Info("first menu screen: ", entry.screen); }

}  // namespace qJ
