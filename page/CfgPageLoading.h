#pragma once

namespace mv::ui {

// Child paths of the loading page that other code names.
struct CfgPageLoading {
  static constexpr const char* lbTipPath = "loadingstart_loading/loadingstart_loadingtips";
  static constexpr const char* lbLoadingPath = "loadingstart_loading/loadingstart_loadingbigtxt";
};

}  // namespace mv::ui
