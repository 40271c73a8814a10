#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "ui/AbsPanelState.h"
#include "ui/SettingControls.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

// The play scene's pause screen ("pausepanel"): while it is current game time stands still. It
// offers Resume, Exit to the menus, the HUD layout editor, and the music, effects and static-
// joystick switches and the look-sensitivity slider, each saved as soon as it changes. Leaving
// it for any screen (the HUD, the layout editor) lets game time run again; coming back pauses.
// An unfinished tutorial level (order 4 or below, no win yet, the host's in-level tutorial on)
// cannot be left from here: its exit group is hidden.
class UIPauseState : public AbsPanelState {
 public:
  static constexpr const char* kExitButton = "pause_exit/pause_blue_s";
  static constexpr const char* kResumeButton = "pause_resume/pause_yellow_s";
  static constexpr const char* kCustomizeHudButton =
      "pause_setting_customize_hudpanel/pause_setting_customize_hudbutton";
  static constexpr const char* kMusicToggle = "pause_music_checkbox/pause_setting_off";
  static constexpr const char* kSfxToggle = "pause_sfx_checkbox/pause_setting_off";
  // The static-joystick switch sits in the group the page names after notifications.
  static constexpr const char* kJoystickToggle = "pause_notification_checkbox/pause_setting_off";
  static constexpr const char* kSensitivitySlider =
      "pause_setting_progressbar/pause_setting_progressbar_back";
  static constexpr int kTutorialOrders = 4;  // levels up to this order may still teach

  static inline bool isPausing = false;  // the game is paused by this screen
  static inline bool lockExit = false;   // Exit was pressed; cleared by every entry

  SettingControls settings;
  eng::Handle<eng::SceneObject> gpExit;  // the exit button group "pause_exit"

  // Clears any pause left over, then binds the page's buttons and controls.
  UIPauseState(std::string key, bool hasTopBar);

  // What the screen binds on its page.
  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons and the settings controls.
  void Prepare() override;

  // Game time stops or runs again; the level builder also ends a pause when a level has loaded.
  static void Pause();
  static void StopPause();

  void BtnResume();
  // Once per opening: fades to the menus (a refused exit does not count).
  void BtnExit();
  bool BtnCustomizeHud();  // false when the screens refuse the move

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  // Ads hidden as on every screen, then game time runs again.
  void OnClose() override;

 private:
  // The level being played may still run its in-level tutorial, which must be finished.
  static bool IsTutorialUnfinished();
};

}  // namespace mv::ui
