#pragma once
#include <memory>

#include "framework/scene/ISwitchUi.h"
#include "framework/scene/PrintedLoadingPage.h"

namespace mv::ui {

class PageLoading;

// What a scene switch shows: the page manager's loading page under the UI root, with the bar,
// the percentage, a tip and the level's targets. Everything the page shows is also printed (the
// percentage as the page shows it, and the tip), so a headless run reads the same. Without the
// page's template the printed page carries on alone. The currency top bar (the world's ITopBar,
// when one is installed) is locked while the switch runs.
class LoadingPageSwitchUi : public ISwitchUi {
 public:
  void SetTopBarCanPress(bool canPress) override;
  void ClearPagesOnLoading() override;
  void ShowLoadingPage() override;
  void UpdateLoadingProgress(float progress) override;
  void CloseAllPages() override;

 private:
  PrintedLoadingPage printed_;
  std::weak_ptr<PageLoading> page_;  // the page shown by the switch under way
};

}  // namespace mv::ui
