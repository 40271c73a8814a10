#pragma once
#include "flow/IMenuScreens.h"

namespace eng {
class World;
}

namespace mv::ui {

// The menu loading's way to the menu screens: the first screen opens on MainUIManager and the
// top bar shows the saved counters.
class MenuScreens : public qJ::IMenuScreens {
 public:
  void Open(const mv::MenuEntry& entry) override;
  void RefreshTopBar() override;

  // Makes it the world's menu screens.
  static void Install(eng::World& world);
};

}  // namespace mv::ui
