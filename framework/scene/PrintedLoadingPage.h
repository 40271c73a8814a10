#pragma once
#include <string>

#include "framework/scene/ISwitchUi.h"

namespace mv {

// The printed loading page: it prints the progress ("Loading 42%") whenever the whole percent
// changes, and the tip it is given. It stands in until a real loading page is installed, which
// prints through it as well, so headless runs show the progress and the tip. There is no top bar
// to lock.
class PrintedLoadingPage : public ISwitchUi {
 public:
  void SetTopBarCanPress(bool) override {}
  void ClearPagesOnLoading() override {}
  void ShowLoadingPage() override;
  void UpdateLoadingProgress(float progress) override;
  void CloseAllPages() override;
  // "Tip: <text>"; nothing for an empty tip.
  void PrintTip(const std::string& tip);

 private:
  bool shown_ = false;
  int shownPercent_ = -1;  // the last percent printed
};

}  // namespace mv
