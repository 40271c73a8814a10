#include "level/PlayingScreens.h"

#include <memory>

#include "engine/core/World.h"
#include "level/PlayingUIManager.h"

namespace qJ {

bool PlayingScreens::Next(const std::string& key, const UIMessages& messages) {
  return PlayingUIManager::Instance().Next(key, messages);
}

void PlayingScreens::Last() { PlayingUIManager::Instance().Last(); }

void PlayingScreens::Install(eng::World& world) {
  world.SetService<IPlayScreens>(std::make_shared<PlayingScreens>());
}

bool PlayingScreens::IsPausing() const {
  const PlayingUIManager* manager = PlayingUIManager::Existing();
  return manager && manager->CurrentStateKey() == UI_PAUSE;
}

}  // namespace qJ
