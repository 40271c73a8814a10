#pragma once
#include "framework/scene/ISwitchUi.h"

namespace mv {

// The stand-in loading page: it prints the progress ("Loading 42%") whenever the whole percent
// changes. There is no top bar to lock.
class PrintedLoadingPage : public ISwitchUi {
 public:
  void SetTopBarCanPress(bool) override {}
  void ClearPagesOnLoading() override {}
  void ShowLoadingPage() override;
  void UpdateLoadingProgress(float progress) override;
  void CloseAllPages() override;

 private:
  bool shown_ = false;
  int shownPercent_ = -1;  // the last percent printed
};

}  // namespace mv
