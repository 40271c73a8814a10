#pragma once
#include "platform/controller/ControllerScreens.h"

namespace eng {
class World;
}

namespace qJ {

// The controller's dialogs in the play scene (a failed energy or currency payment during play)
// open on PlayingUIManager, over the current screen; in the menus the controller's own stand-in
// answers until the menu's screen manager exists.
class PlayControllerScreens : public Database::ControllerScreens {
 public:
  bool Next(bool playScene, const std::string& key, const Messages& messages) override;

  // Makes it the world's controller screens.
  static void Install(eng::World& world);
};

}  // namespace qJ
