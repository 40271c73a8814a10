#pragma once
#include "platform/controller/ControllerScreens.h"

namespace eng {
class World;
}

namespace mv::ui {

// The controller's screens in both scenes: its dialogs open on the loaded scene's manager (the
// menu's MainUIManager outside a level, PlayingUIManager over the current screen in one), the top
// bar it redraws is the scene's WinTopBar and its change labels are the scene's UIEffectManager.
class MenuControllerScreens : public Database::ControllerScreens {
 public:
  bool Next(bool playScene, const std::string& key, const Messages& messages) override;
  void RefreshTopBar() override;
  bool HasEffectLayer() override;
  void ShowChange(Counter counter, int num) override;

  // Makes it the world's controller screens.
  static void Install(eng::World& world);
};

}  // namespace mv::ui
