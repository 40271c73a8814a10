/*
 * Writes the loading page's life to the log, remembering the last percent between calls.
 */
#include "framework/scene/PrintedLoadingPage.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace mv {

void PrintedLoadingPage::ShowLoadingPage() {
  shown_ = true;
  // -1 matches no clamped percent, so a newly shown page prints even 0%.
  shownPercent_ = -1;
  eng::Log::Info("loading page shown");
}

void PrintedLoadingPage::UpdateLoadingProgress(float progress) {
  // Truncated, so 0.427 prints 42; the 1.1 that SceneSwitcher ends with is clamped to 100.
  const int percent = static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 100.0f);
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  eng::Log::Info("Loading ", percent, "%");
}

void PrintedLoadingPage::PrintTip(const std::string& tip) {
  if (!tip.empty()) eng::Log::Info("Tip: ", tip);
}

void PrintedLoadingPage::CloseAllPages() {
  if (shown_) eng::Log::Info("loading page closed");
  shown_ = false;
}

}  // namespace mv
