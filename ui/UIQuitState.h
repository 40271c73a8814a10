#pragma once
#include <string>

#include "ui/AbsDialogState.h"
#include "ui/MenuDialogMoves.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

// The menu's quit dialog ("quitpanel"), the back key's target on the start panel: Yes saves
// the game and tells the host the notification times before the game quits, No goes back, and
// More games opens the host's page. Of its two layouts (with and without an ad) the one
// without an ad shows.
class UIQuitState : public AbsDialogState {
 public:
  static constexpr const char* kAdLayout = "quit_exit_with_ad";
  static constexpr const char* kNoAdLayout = "quit_exit_no_ad";
  static constexpr const char* kYesButton = "quit_yespanel/quit_yesbutton";
  static constexpr const char* kNoButton = "quit_nopanel/quit_nobutton";
  static constexpr const char* kMoreGamesButton =
      "quit_exit_more_gamespanel/quit_exit_more_gamesbutton";

  MenuDialogMoves moves;  // set by the menu scene's manager

  static constexpr const char* kStartPanel = "loadingstartpanel";

  // Also closes the dialog when the host reports a full-screen ad closed while it shows.
  UIQuitState(std::string key, bool hasTopBar);

  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons of both layouts.
  void Prepare() override;

  void BtnYes();
  void BtnNo();
  void BtnMoreGames();
  // A full-screen ad closed over the dialog: the dialog goes too.
  void OnFullScreenClosed();
  // Back always leads to the start panel, whichever screen opened the dialog.
  qJ::IUIState* LastState() const override;

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
