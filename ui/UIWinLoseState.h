#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "ui/AbsPanelState.h"
#include "ui/LevelResult.h"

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
  static constexpr float kSlowScale = 0.3f;    // the game's speed while the result comes in
  static constexpr float kSlowSeconds = 2.0f;  // real seconds of slow motion
  static constexpr int kRateAttempts = 50;     // the rate dialog is asked for at most so often

  // Continue, Restart and the easy-mode offer: the first press holds it until the next entry.
  static inline bool lockRestart2Easymode2Continue = false;
  // This result is the level's first win; the exit to the menus passes it on.
  static inline bool isFirstWin = false;

  bool isFirst = true;           // the next entry is the first of this level load
  bool isWin = false;            // from the first message of each entry
  bool isClaimedReward = false;  // the result has been written
  bool isFirst3Star = false;     // the level had no three-star win before this one
  bool isGoRate = false;    // the reveal ends by opening the rate dialog (first win of level 1)
  bool isShowAd = false;    // the reveal may end with an ad
  bool isRevealed = false;  // the reveal has ended: the buttons are in view
  int easyModeGold = 0;     // the easy-mode replay's gold price
  LevelResult result;       // as judged on the first entry

  UIWinLoseState(std::string key, bool hasTopBar);

  // What the screen binds on its page.
  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons.
  void Prepare() override;

  void BtnContinue();
  void BtnRestart();
  void BtnStartEasyMode();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  // The result comes in on real time: slow motion, the title, the stars one by one, the target
  // rows with rising ticks, the reward and the banner, and only then the buttons.
  eng::Routine Reveal();
  // What the reveal brings in is out of view until it does.
  void HideForReveal();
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
};

}  // namespace mv::ui
