#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "ui/AbsPanelState.h"
#include "ui/LevelResult.h"
#include "ui/TrainingResult.h"

namespace Database::PMConfig {
struct LevelBean;
}
namespace eng {
class PageContract;
class UILabel;
class UISprite;
}  // namespace eng

namespace mv::ui {

// The play scene's result screen ("winlosepanel", first message: bool won). Its first entry
// after a level load judges the result once and writes the stars, the unlock and the cash into
// the saved model; later entries (back from a dialog it opened) only fill the widgets again.
// Continue leaves for the menus, Restart replays a lost level and the easy-mode offer replays
// it for gold with weaker enemies; one lock lets only the first press act, and every entry
// frees it, so a dialog opened by a failed payment gives the buttons back.
class UIWinLoseState : public AbsPanelState {
 public:
  static constexpr const char* kContinueButton = "winlose_continue/winlose_continue_d0";
  static constexpr const char* kRestartButton = "winlose_restart/winlose_restart_back";
  static constexpr const char* kEasyModeButton = "winlose_easymode/winlose_restart_back";
  static constexpr int kTargets = 3;
  static constexpr float kSlowScale = 0.3f;         // the game's speed while the result comes in
  static constexpr float kSlowSeconds = 2.0f;       // real seconds of slow motion
  static constexpr float kTrainSlowSeconds = 0.2f;  // after a training level
  static constexpr int kRateAttempts = 50;          // the rate dialog is asked for at most so often
  static constexpr int pNum = 2;                    // win-particle objects under "ParticleCamera"
  static constexpr float kTitleOffLeft = -0.4f;     // the titles' start, off the left edge
  static constexpr float kTitleSeconds = 0.4f;      // the titles' fly-in
  static constexpr float kPopFrom = 0.5f;           // stars and ticks pop from half their size
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kParticleGap = 0.2f;  // game seconds between the win particles
  static constexpr const char* kParticleCamera = "ParticleCamera";
  static constexpr const char* kTrainTitle = "winlose_train_title";
  static constexpr const char* kWinTitle = "winlose_win_title";
  static constexpr const char* kDailyRewards = "gp_dailyevent_rewards";
  // Where the titles come to rest (relative offsets from the bottom left).
  static constexpr eng::Vector2 titleWinAnchorPos{0.499375f, 0.7270833f};
  static constexpr eng::Vector2 trainAnchorPos{0.5f, 0.7f};

  // Continue, Restart and the easy-mode offer: the first press holds it until the next entry.
  static inline bool lockRestart2Easymode2Continue = false;
  // This result is the level's first win; the exit to the menus passes it on.
  static inline bool isFirstWin = false;

  bool isFirst = true;           // the next entry is the first of this level load
  bool isWin = false;            // from the first message of each entry
  bool isClaimedReward = false;  // the result has been written
  bool isFirst3Star = false;     // the level had no three-star win before this one
  bool isGoRate = false;  // the reveal ends by opening the rate dialog (first win of level 1)
  bool isShowAd = false;  // the reveal may end with an ad
  bool isShowFeatureView = false;            // the reveal shows the host's feature view
  bool isShowCrossAd = false;                // the reveal showed an ad itself
  bool isExtraReward = false;                // the extra-gold banner belongs to this result
  bool isRevealed = false;                   // the reveal has ended: the buttons are in view
  int easyModeGold = 0;                      // the easy-mode replay's gold price
  LevelResult result;                        // as judged on the first entry
  TrainingResult training;                   // after a training level, as judged on the first entry
  eng::Handle<eng::SceneObject> gpParticle;  // the scene's "ParticleCamera"; may be absent

  UIWinLoseState(std::string key, bool hasTopBar);

  // What the screen binds on its page.
  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons.
  void Prepare() override;

  void BtnContinue();
  void BtnRestart();
  void BtnStartEasyMode();
  // The win particles go with the screen.
  void CloseWinParticle();
  // The ad that the reveal left to the button, when it showed none itself.
  void ShowAdmobFB();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  // The player stops where the result finds him: no move, joystick, tip, steps or danger loop.
  void QuietTheLevel() const;
  // The result comes in on real time: slow motion, the title flying in with the win particles,
  // then the rest of the reveal.
  eng::Routine Reveal(bool train, int stars);
  // The stars popping one by one, the target rows with rising ticks, the reward (or the daily
  // event's prize) and the banner, and only then the buttons.
  eng::Routine RevealTargetRewardButtons(bool train, int stars);
  // The win particles, one after the other on game time, when the title has landed.
  void PlayWinParticles();
  // What the reveal brings in is out of view until it does.
  void HideForReveal();
  // The result by kind of level: its layout, and on the first entry what it writes.
  void ShowTraining();
  void ShowLevel(const Database::PMConfig::LevelBean& level);
  void ClaimDailyEventReward();
  // The daily event's prize of its kind, with "x" and the amount.
  void ShowDailyPrize();
  void ShowExtraReward(const char* caption, int gold);
  void Pop(const std::string& path) const;
  // Asks for the rate dialog until it is current, a bounded number of times.
  eng::Routine Rate();
  void Play(std::string_view clip) const;
  // The first entry's decisions, before anything is written.
  void DecideFirstEntry(int savedStar);
  void SetRestartButton(int savedStar);
  void SetEasyMode(bool visible);
  void SetTarget(int idx, bool fulfilled, const std::string& caption, const std::string& count);
  eng::SceneObject* Child(const std::string& path) const;
  void Show(const std::string& path, bool visible) const;
  void SetText(const std::string& path, const std::string& text) const;
  // The daily event has no easy-mode price of its own.
  bool IsDailyEvent() const;
  bool IsTraining() const;
};

}  // namespace mv::ui
