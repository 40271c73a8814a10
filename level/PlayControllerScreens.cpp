/*
 * Sends the controller's screen requests to PlayingUIManager during play and to the base class
 * otherwise.
 */
#include "level/PlayControllerScreens.h"

#include <memory>

#include "engine/core/World.h"
#include "level/PlayingUIManager.h"

namespace qJ {

bool PlayControllerScreens::Next(bool playScene, const std::string& key, const Messages& messages) {
  if (!playScene) return ControllerScreens::Next(playScene, key, messages);
  return PlayingUIManager::Instance().Next(key, messages);
}

void PlayControllerScreens::Install(eng::World& world) {
  // Registered under the base type, so a lookup of ControllerScreens finds this override.
  world.SetService<Database::ControllerScreens>(std::make_shared<PlayControllerScreens>());
}

}  // namespace qJ
