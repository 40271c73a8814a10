#pragma once
#include <string>

namespace Database::PMConfig {

// One failure reason text ("Excel/#FailedText"); fields named exactly as the file's keys.
struct FailedTextBean {
  std::string StringID;     // row name; the key
  std::string MissionType;  // the level's MissionType
  std::string FailedType;   // "TimesUp", "PlayerDead", "HostageBeenKilled", "EnemyArrivedBombsite"
  std::string Text;         // the text shown

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &FailedTextBean::StringID).Field("MissionType", &FailedTextBean::MissionType);
    s.Field("FailedType", &FailedTextBean::FailedType).Field("Text", &FailedTextBean::Text);
  }
};

}  // namespace Database::PMConfig
