#pragma once
#include "ui/MenuScreens.h"

namespace eng {
class World;
}

namespace mv::ui {

// The menu loading's way to the menu screens once the level list exists: as MenuScreens, and
// the end of the menu's loading frees the list's start button again before the first screen.
class LevelListMenuScreens : public MenuScreens {
 public:
  void Open(const mv::MenuEntry& entry) override;

  // Makes it the world's menu screens.
  static void Install(eng::World& world);
};

}  // namespace mv::ui
