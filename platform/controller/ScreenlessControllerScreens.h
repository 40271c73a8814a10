#pragma once
#include "platform/controller/ControllerScreens.h"

namespace Database {

// The controller's screens in a world that has none (the controller's own tests, fuzz targets,
// headless tools): a dialog asked for opens nothing and is logged, there is no top bar to redraw
// and no change label to float. The game itself always installs the screen framework's.
class ScreenlessControllerScreens final : public ControllerScreens {
 public:
  bool Next(bool playScene, const std::string& key, const Messages& messages) override;
  void RefreshTopBar() override {}
  bool HasEffectLayer() override { return false; }
  void ShowChange(Counter /*counter*/, int /*num*/) override {}
};

}  // namespace Database
