#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/tables/PropBean.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "ui/AbsPanelState.h"

namespace eng {
class PageContract;
class UILabel;
class UISprite;
}  // namespace eng

namespace mv::ui {

class HudWidget;

// The HUD of a level ("gameplaypanel"), current whenever the level runs: the fire, reload,
// jump, crouch, switch and booster buttons, the joystick and the look area, the level's
// mission, timer and tips, the ammunition and the player's health bar. It places its nine
// movable controls from the stored layout at every entry and hands its labels and callbacks to
// the gameplay parts that update them. Built once per level load; the pause screen, the layout
// editor, the buy-booster dialog and the result cover or replace it, and every return runs its
// entry again.
class UIPlayingState : public AbsPanelState {
 public:
  // --- widgets below the panel ---
  static constexpr const char* kMissionTarget = "gameplay_target_ui/gameplay_target_desc";
  static constexpr const char* kTimeBack = "gameplay_target_ui/gameplay_time_back";
  static constexpr const char* kTimeIcon = "gameplay_target_ui/gameplay_time_icon";
  static constexpr const char* kTimeLabel = "gameplay_target_ui/gameplay_time";
  static constexpr const char* kMissionIcon = "gameplay_target_ui/gameplay_target_icon";
  static constexpr const char* kArrowHealth = "arrow_healthkit";
  static constexpr const char* kDda = "dda";
  static constexpr const char* kFps = "fps";
  static constexpr const char* kPlayerHp = "gameplay_hp_ui";
  static constexpr const char* kHpBar = "gameplay_hp_ui/gameplay_hp_bar";
  static constexpr const char* kHpBack = "gameplay_hp_ui/gameplay_hp_bar/gameplay_hp_progress_back";
  static constexpr const char* kHpFront =
      "gameplay_hp_ui/gameplay_hp_bar/gameplay_hp_progress_front";
  static constexpr const char* kHpNum = "gameplay_hp_ui/gameplay_hp_num";
  static constexpr const char* kTrainScore = "TrainMode";
  static constexpr const char* kScore = "TrainMode/lb_score";
  static constexpr const char* kTrainScoreDesc = "TrainMode/lb_desc";
  static constexpr const char* kIconCrouch = "gameplay_edit_ui/gameplay_couch_stand/gameplay_couch";
  static constexpr const char* kIconStand = "gameplay_edit_ui/gameplay_couch_stand/gameplay_stand";
  static constexpr const char* kAmmo = "gameplay_edit_ui/gameplay_reload/gameplay_reload_numer";
  static constexpr const char* kBgBlood = "gameplay_edit_ui_back";
  static constexpr const char* kAimCircle = "aim_circle";
  static constexpr const char* kAimCross = "aim_cross";
  static constexpr const char* kDragArea = "bg_cam_drag_controll";
  static constexpr const char* kGrenadeRoot = "gameplay_edit_ui/gameplay_grenade";
  static constexpr const char* kMedKitRoot = "gameplay_edit_ui/gameplay_health_kit";
  static constexpr const char* kPauseGroup = "gameplay_pause";  // handed to the tutorial
  static constexpr const char* kPauseButton = "gameplay_pause/gameplay_idle";
  // --- buttons ---
  static constexpr const char* kCrouchButton =
      "gameplay_edit_ui/gameplay_couch_stand/gameplay_booster_back";
  static constexpr const char* kJumpButton = "gameplay_edit_ui/gameplay_jump/gameplay_booster_back";
  static constexpr const char* kSwitchButton =
      "gameplay_edit_ui/gameplay_switch_gun/gameplay_booster_back";
  static constexpr const char* kReloadButton =
      "gameplay_edit_ui/gameplay_reload/gameplay_reload_back";
  static constexpr const char* kShootButton =
      "gameplay_edit_ui/gameplay_shoot/gameplay_booster_back2";
  static constexpr const char* kJoystickRing =
      "gameplay_edit_ui/gameplay_joystick/gameplay_joystick_back";
  static constexpr const char* kBoosterButton = "gameplay_booster_back";  // below a booster root

  // The nine movable controls and their layout keys.
  struct Control {
    const char* path;
    const char* key;
  };
  static const std::vector<Control>& Controls();

  static constexpr eng::Color kButtonColor{1.0f, 1.0f, 1.0f, 0.8f};
  static constexpr float kWaveTipSeconds = 1.0f;  // game seconds a wave tip shows
  static constexpr float kBossTipSeconds = 1.0f;  // real seconds a boss or training tip shows

  // The wave, boss and training tips.
  class LevelHelper {
   public:
    static constexpr const char* kWhite = "bg_white";
    static constexpr const char* kTip = "bg_level_tip";
    static constexpr const char* kTipLabel = "bg_level_tip/lb_tip";
    static constexpr const char* kTrainHp = "bg_level_tip/lb_train_hp";
    static constexpr const char* kBossTitle = "bg_level_tip/lb_boss_title";
    static constexpr const char* kBossTip = "bg_level_tip/lb_boss_tip";

    eng::Handle<eng::SceneObject> bgWhite, bgTip, bossTitle, bossTip;
    eng::Handle<eng::UILabel> lbTip, lbTrainHP, lbBossTip;

    LevelHelper() = default;
    explicit LevelHelper(eng::SceneObject& root);
    // The level's opening tip, by its mission.
    void ShowStart();
    // "WAVE n" on wave levels, "FIND NEXT TARGET" on others.
    void ShowNext(int wave);
    void ShowBossTip(const std::string& missionType);
    void TrainHP();
    // Hides every tip and lets game time run (unless the game is paused meanwhile).
    void Hide();
    // The boss tip's text for a mission ("" for none).
    static const char* BossTipText(const std::string& missionType);

   private:
    static void Show(const eng::Handle<eng::SceneObject>& object, bool shown);
    static void Show(const eng::Handle<eng::UILabel>& label, bool shown);
  };

  // One booster button: the count, the buy hint, and a press that uses one or offers to buy.
  class BoosterButton {
   public:
    Database::PMConfig::PropBean bean;  // the booster's item row
    eng::Handle<eng::UILabel> lbNum;
    eng::Handle<eng::SceneObject> iconPlus;
    eng::Handle<eng::SceneObject> button;

    BoosterButton() = default;
    BoosterButton(UIPlayingState& screen, eng::SceneObject& root,
                  const Database::PMConfig::PropBean& bean);
    bool IsGrenade() const;
    int RemainNum() const;
    void Update();
    void BtnPress();
    void UseBooster();
  };

  bool fistReset = true;  // the next entry is the level's first
  LevelHelper levelHelper;
  BoosterButton boosterGrenade;
  BoosterButton boosterMedkit;
  eng::Handle<HudWidget> healthKit;
  eng::Handle<eng::UILabel> lbMissionTarget, lbAmmo, lbScore, lbTrainScoreDesc, lbDDA, lbFps;
  eng::Handle<eng::SceneObject> timeBg, timeIcon, timeLabel, gpArrowHealth, gpPlayerHP,
      gpTrainScore;
  eng::Handle<eng::SceneObject> iconCrouch, iconStand, bgBlood, aimCircle, aimCross;
  eng::Handle<eng::UISprite> iconEnemyType;

  UIPlayingState(std::string key, bool hasTopBar);

  // What the screen looks up on its page.
  static eng::PageContract Contract();

  // Binds the page and hides it.
  void Prepare() override;
  // Activates the page, leaving the markers kept over the world as their owners set them.
  void ShowAll() override;

  // --- what the gameplay parts call ---
  void NextWave(int wave) { levelHelper.ShowNext(wave); }
  void UpdateAmmo();
  void UpdateProps();
  void UpdateStandOrCrouch();
  void BlinkHealthKit();
  void StopBlinkHealkit();
  void BtnPause();
  void BtnSwitchGun();
  void SetGpTimeActive(bool active);
  const std::vector<eng::Handle<HudWidget>>& HudWidgets();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;
  eng::Routine PushOut(qJ::IUIState* next, const qJ::UIMessages& messages) override;
  eng::Component* InitButton(const std::string& path, std::function<void()> callback,
                             BtnType kind = BtnType::Normal) override;

 private:
  void Build(eng::SceneObject& root);
  void BindPressButton(eng::SceneObject& root, const char* path, std::function<void()> action);
  void InitHudWidget(eng::SceneObject& root, const char* path, const char* key);
  void WireHealthBar(eng::SceneObject& root);
  void ResetUI();
  void ResetWidget();

  std::vector<eng::Handle<HudWidget>> hudWidgets_;
  // The markers' own shown state when the page was last hidden, restored when it shows again.
  std::vector<std::pair<eng::Handle<eng::SceneObject>, bool>> markerStates_;
  bool hudWidgetsCollected_ = false;
};

}  // namespace mv::ui
