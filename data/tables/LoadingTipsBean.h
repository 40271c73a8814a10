#pragma once
#include <string>

namespace Database::PMConfig {

// One tip of the loading page ("Excel/#LoadingTips"); fields named exactly as the file's keys.
struct LoadingTipsBean {
  std::string StringID;  // row name; the key
  std::string Text;      // the tip
  int Weight = 0;        // relative chance of the tip

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &LoadingTipsBean::StringID).Field("Text", &LoadingTipsBean::Text);
    s.Field("Weight", &LoadingTipsBean::Weight);
  }
};

}  // namespace Database::PMConfig
