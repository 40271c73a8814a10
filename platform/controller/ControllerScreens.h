#pragma once
#include <any>
#include <string>
#include <vector>

namespace Database {

// What the controller asks of the screens: moving the loaded scene's screen manager to a dialog,
// redrawing the currency top bar and floating the change labels. The screens live above the
// controller, so the screen framework installs its implementation as a world service at
// start-up; a world without screens (the controller's own tests, fuzz targets, headless tools)
// gets ScreenlessControllerScreens.
class ControllerScreens {
 public:
  // Keys of the screens the controller opens, the same in the menu and in the play scene.
  static constexpr const char* UI_NOCURRENCY = "nocurrencypanel";  // messages: "cash" or "gold", the shortfall
  static constexpr const char* UI_ENERGY = "energypanel";          // no messages
  static constexpr const char* UI_VIDEO_REWARD = "videorewardpanel";  // message: the reward type (menu only)

  // The counters the change labels float over.
  enum class Counter { Cash, Gold, Energy };
  // Values of any kind handed to the screens' transitions unchanged.
  using Messages = std::vector<std::any>;

  virtual ~ControllerScreens() = default;

  // Moves the screen manager forward to `key`: the play scene's when `playScene`, else the menu's.
  // False when the move was refused or there is no manager.
  virtual bool Next(bool playScene, const std::string& key, const Messages& messages) = 0;
  // Redraws the currency top bar when one is shown.
  virtual void RefreshTopBar() = 0;
  // Whether the scene has the floating change labels.
  virtual bool HasEffectLayer() = 0;
  // Floats `num` over the counter (nothing for 0); the label redraws the top bar when it lands.
  virtual void ShowChange(Counter counter, int num) = 0;
};

}  // namespace Database
