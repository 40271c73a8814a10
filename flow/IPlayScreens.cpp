#include "flow/IPlayScreens.h"

#include "engine/core/Log.h"
#include "framework/singleton/WorldServices.h"

namespace qJ {

IPlayScreens& IPlayScreens::Of(eng::World& world) { return WorldServices::Get<IPlayScreens>(world); }

// Until the play screens exist each screen is a placeholder: its key is printed.
void IPlayScreens::Next(const std::string& key, const UIMessages&) {
  if (key == currentKey) return;
  previousKey = currentKey;
  currentKey = key;
  eng::Log::Info("play screen: ", key);
}

void IPlayScreens::Last() {
  if (previousKey.empty()) return;
  const std::string back = previousKey;  // Next overwrites it
  Next(back);
}

}  // namespace qJ
