#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PageContract.h"
#include "ui/AbsPanelState.h"

namespace mv::ui {

// The start panel, the menu scene's first screen and the one under the quit dialog: the big
// start button into the main page, the settings, the seven-day gift (online only) and the host's
// more games, with red dots for an unclaimed gift and a more-games button never pressed. Once the
// menu has loaded it pops the gift or a full-screen ad, once per app run, and greets the player.
class UILoadingState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "loadingstartpanel";
  static constexpr const char* strStart =
      "loadingstart_start_panel/loadingstart_start_startpanel/loadingstart_start_startbutton";
  static constexpr const char* strStartGroup =
      "loadingstart_start_panel/loadingstart_start_startpanel";
  static constexpr const char* strSetting = "loadingstart_start_panel/loadingstart_start_setting";
  static constexpr const char* strDailyGift =
      "loadingstart_start_panel/loadingstart_start_dailygift";
  static constexpr const char* strMoreGames =
      "loadingstart_start_panel/loadingstart_start_moregamespanel/"
      "loadingstart_start_moregamesbutton";
  static constexpr const char* strMoreGameRedDot = "loadingstart_start_panel/loadingstart_new";
  static constexpr const char* strDailyGiftRedDot =
      "loadingstart_start_panel/loadingstart_start_dailygift/red_dot";
  static constexpr const char* kOfflineToast =
      "You're currently offline. Please check your connection to claim your bonus.";

  // Run-wide: the first pop of the run greets and pops; the gift pops by itself once a run.
  static inline bool isFirst = true;
  static inline bool isShowDailyBonus = false;

  eng::Handle<eng::SceneObject> moreGameRedDot, dailyGiftRedDot;

  UILoadingState(std::string key, bool hasTopBar);

  // The widgets the page must have for this screen.
  static eng::PageContract Contract();

  void Prepare() override;
  // After the menu's loading: the run's first call greets and pops the gift (past the first
  // tutorial steps, with a day to claim) or a forced ad; later calls pop a newly claimable gift
  // once. Then the menu tutorial is asked.
  void PopDailyBonus2Ad();
  void Refresh();

  // --- buttons ---
  void BtnStart();
  void BtnSetting();
  void BtnDailyGift();
  void BtnMoreGames();
  // The tutorial's own start button: into the first level.
  void TutorBtnStart();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
