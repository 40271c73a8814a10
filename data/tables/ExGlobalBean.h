#pragma once
#include <string>

namespace Database::PMConfig {

// One named number ("Excel/#ExGlobal"); fields named exactly as the file's keys.
struct ExGlobalBean {
  std::string StringID;  // name of the number; the key
  double Value = 0;      // the number

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &ExGlobalBean::StringID).Field("Value", &ExGlobalBean::Value);
  }
};

}  // namespace Database::PMConfig
