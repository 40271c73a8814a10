#pragma once

namespace mv {

// What a scene switch needs of the screens: the currency top bar's lock and the page manager
// with its loading page. The page system's LoadingPageSwitchUi is installed as a world service
// at boot; without one, PrintedLoadingPage stands in.
class ISwitchUi {
 public:
  virtual ~ISwitchUi() = default;
  // The current scene's currency top bar, when there is one: false locks its buttons.
  virtual void SetTopBarCanPress(bool canPress) = 0;
  // The page manager forgets the scene's pages and closes its global ones.
  virtual void ClearPagesOnLoading() = 0;
  virtual void ShowLoadingPage() = 0;
  // Once a frame while a switch runs; 1.1 once the loading steps are done (the page clamps it).
  virtual void UpdateLoadingProgress(float progress) = 0;
  // The finishing actions close every page, the loading page included.
  virtual void CloseAllPages() = 0;
};

}  // namespace mv
