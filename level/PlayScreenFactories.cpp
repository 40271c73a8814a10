/*
 * Looks up and runs the maker registered for a screen key.
 */
#include "level/PlayScreenFactories.h"

#include "framework/singleton/WorldServices.h"

namespace qJ {

PlayScreenFactories& PlayScreenFactories::Of(eng::World& world) {
  return WorldServices::Get<PlayScreenFactories>(world);
}

std::shared_ptr<IUIState> PlayScreenFactories::Make(const std::string& key, bool hasTopBar) const {
  const auto it = factories_.find(key);
  // An empty function counts as unregistered, because calling it would throw.
  return it == factories_.end() || !it->second ? nullptr : it->second(key, hasTopBar);
}

}  // namespace qJ
