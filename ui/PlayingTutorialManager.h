#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class PageContract;
class UILabel;
}  // namespace eng

namespace Database::PMConfig {
struct LevelBean;
class PlayingTutor;
struct PlayingTutorBean;
}  // namespace Database::PMConfig

namespace qJ {
class FingerMove;
}

namespace mv::ui {

class HudWidget;
class UIPlayingState;

// The tutorial of the first levels, step by step from the table "Excel/#PlayingTutor": each step
// shows some of the HUD's controls, blinks some with an arrow, slides a finger hint and speaks a
// line, and ends after its seconds or when gameplay sends one of its awaited signals. Every
// screen entry of the play scene asks it whether the current step belongs to that screen. The
// levels at positions 6 and 7 only blink the weapon switch until they are won. Placed on the play
// scene's screens; its step counter starts at 0 with every level load.
class PlayingTutorialManager : public qJ::SingletonBehaviour<PlayingTutorialManager> {
 public:
  static constexpr const char* kPage = "UIPage/playingtutorpanel";
  static constexpr const char* kPanel = "Camera/Anchor/tutorialpanel";  // below this object
  // --- below the panel ---
  static constexpr const char* kFinger = "finger";
  static constexpr const char* kDialogue = "dialogue_top/lb_text";  // its parent is the box
  static constexpr const char* kPauseCopy = "gameplay_pause";
  static constexpr const char* kPauseCopyButton = "gameplay_pause/gameplay_idle";
  static constexpr const char* kCustomizeCopy = "pause_setting_customize_hudpanel";
  static constexpr const char* kCustomizeCopyButton =
      "pause_setting_customize_hudpanel/pause_setting_customize_hudbutton";
  static constexpr const char* kBgBlack = "bg_black";
  static constexpr const char* kBgRotate = "bg_rotate";
  static constexpr const char* kBgMove = "bg_move";
  static constexpr const char* kArrowGrenade = "arrow_grenade";
  static constexpr const char* kArrowSwitchGun = "arrow_switch_gun";
  // --- the table's words ---
  static constexpr const char* kControlPrefix = "KEY_POS_";  // a control name's layout key
  static constexpr const char* kShowHudPause = "playing_pause";
  static constexpr const char* kShowPauseCopy = "pause";
  static constexpr const char* kShowBgBlack = "bg_black";
  static constexpr const char* kShowCustomizeCopy = "customize_hud";
  static constexpr const char* kFingerRotate = "fingermove:rotate";
  static constexpr const char* kFingerJoystick = "fingermove:joystick";
  static constexpr const char* kNoDialogue = "0";
  static constexpr int kFreeTrainingRows = 1000;  // rows of the three training levels, 1000-1002
  static constexpr int kLeftLookLevel = 5;        // its steps hint the left look, blink the switch
  static constexpr int kSwitchBlinkLevels[] = {6, 7};
  static constexpr float kSwitchBlinkSeconds = 5.0f;  // game seconds

  const Database::PMConfig::PlayingTutor* steps = nullptr;  // none: the design table's
  eng::Handle<eng::SceneObject> panel;
  std::map<std::string, eng::Handle<HudWidget>> widgets;             // the HUD's, by layout key
  std::map<std::string, eng::Handle<eng::SceneObject>> blinkArrows;  // by layout key
  std::vector<std::string> waitSignal;                               // what ends the showing step
  bool isTutoring = false;                                           // a step shows
  int step = 0;  // this level load's current step, from 0
  eng::Handle<qJ::FingerMove> finger;
  eng::Handle<eng::UILabel> lbDialogue;
  eng::Handle<eng::SceneObject> playingPause;     // the HUD's own pause group, handed over by it
  eng::Handle<eng::SceneObject> btnPause;         // the tutorial's copy of the pause button
  eng::Handle<eng::SceneObject> btnCustomizeHud;  // its copy of the pause screen's layout button
  eng::Handle<eng::SceneObject> bgBlack, bgRotate, bgMove;

  template <class S>
  static void Describe(S&) {}

  // What the manager looks up on its page.
  static eng::PageContract Contract();

 protected:
  // Finds its panel's parts and binds the two button copies.
  void OnCreate() override;
  // The screens' manager, beside it, has just switched its whole tree on: nothing shows yet.
  void OnFirstFrame() override { Hide(); }

 public:
  // --- what gameplay and the screens call ---
  // Moves the showing step on when it awaits this signal; lost while no step shows.
  void Signal(std::string_view name);
  bool IsTutoring() const { return isTutoring; }
  // A screen of the play scene has been entered: shows the current step when it belongs there.
  bool TriggerTutor();
  // Everything off the screen, blinking stopped, no signal awaited; the step stays.
  void Hide();
  // The HUD's entry without a step: it shows what the level's last HUD step shows.
  void SetUIRunOutTutor();
  void AddWidget(HudWidget& widget);
  // The level has rows and has not been won yet.
  bool HasTutorial() const;
  // The weapon switch blinks for five game seconds.
  void BlinkSwitchGun();
  void MoveNextStep();

 private:
  static const Database::PMConfig::LevelBean* Level();
  const Database::PMConfig::PlayingTutor& Steps() const;
  const Database::PMConfig::PlayingTutorBean* Row(int levelOrder, int step) const;
  static UIPlayingState* PlayingState();
  HudWidget* Widget(const std::string& name) const;
  void SetTutorStep(const Database::PMConfig::PlayingTutorBean* row);
  void ShowTutorWidgets(const Database::PMConfig::PlayingTutorBean& row);
  void BlinkTutorWidgets(const Database::PMConfig::PlayingTutorBean& row);
  void StopBlink(const Database::PMConfig::PlayingTutorBean* row);
  void ClearCurrentTutor();
  void ShowArrow(const std::string& key, HudWidget& widget);
  void BlinkControl(const std::string& key);
  void StopBlinkControl(const std::string& key);

  // The controls this tutorial set blinking: only they are stopped (a stop recolours a control).
  std::set<std::string> blinking_;

  // Grows with every step shown and every hide: a step's timer moves the tutorial on only while
  // the showing that armed it lasts, never the step after a signal ended it early.
  int showing_ = 0;
};

}  // namespace mv::ui
