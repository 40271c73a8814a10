/*
 * Forwards the play screens' moves to PlayingUIManager.
 */
#include "level/PlayingScreens.h"

#include "level/PlayingUIManager.h"

namespace qJ {

bool PlayingScreens::Next(const std::string& key, const UIMessages& messages) {
  return PlayingUIManager::Instance().Next(key, messages);
}

void PlayingScreens::Last() { PlayingUIManager::Instance().Last(); }

bool PlayingScreens::IsPausing() const {
  // Uses Existing so that asking does not create the manager; without one, nothing is pausing.
  const PlayingUIManager* manager = PlayingUIManager::Existing();
  return manager && manager->CurrentStateKey() == UI_PAUSE;
}

}  // namespace qJ
