#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "ui/AbsDialogState.h"
#include "ui/MenuDialogMoves.h"
#include "ui/SettingControls.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

// The menu's settings dialog ("settingpanel"): music, sound effects, notifications and the
// fixed joystick, the look-sensitivity slider, each saved as it changes; a credits view and the
// way to the HUD layout editor. Every opening shows the settings, not the credits.
class UISettingState : public AbsDialogState {
 public:
  static constexpr const char* kCloseButton = "setting_closepanel/setting_closebutton";
  static constexpr const char* kCreditButton = "setting_creditspanel/setting_blue_setting";
  static constexpr const char* kCustomizeHudButton = "setting_customizehud/setting_blue_setting";
  static constexpr const char* kSfxToggle = "setting_sfx_checkbox/setting_off";
  static constexpr const char* kMusicToggle = "setting_music_checkbox/setting_off";
  static constexpr const char* kNotificationToggle = "setting_notification_checkbox/setting_off";
  static constexpr const char* kJoystickToggle = "setting_customize_hudpanel/setting_off";
  static constexpr const char* kSensitivitySlider = "setting_progressbar/setting_progressbar_back";
  static constexpr const char* kCredits = "Scroll View";
  static constexpr const char* kCustomizeHudKey = "customizehudpanel";

  MenuDialogMoves moves;  // set by the menu scene's manager
  SettingControls settings;

  UISettingState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons and the settings controls.
  void Prepare() override;

  void BtnClose();
  // Only the frame, the close button, the backdrop, the title and the credits stay in view.
  void BtnCredit();
  void BtnCustomizeHud();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  void SetTitle(const std::string& text);
};

}  // namespace mv::ui
