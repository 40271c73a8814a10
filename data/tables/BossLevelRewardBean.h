#pragma once
#include <string>

namespace Database::PMConfig {

// The extra reward of a level's first win ("Excel/#BossLevelReward"); fields as the file's keys.
struct BossLevelRewardBean {
  int LevelID = 0;             // LevelID of the level; the key
  int NumCash = 0;             // cash granted
  int NumGold = 0;             // gold granted
  std::string Reward3Type;     // "Booster_Grenade": grenades; anything else: med kits
  int NumReward3 = 0;          // number of those items
  std::string CompletionText;  // text of the reward dialog

  template <class S>
  static void Describe(S& s) {
    s.Field("LevelID", &BossLevelRewardBean::LevelID).Field("NumCash", &BossLevelRewardBean::NumCash);
    s.Field("NumGold", &BossLevelRewardBean::NumGold).Field("Reward3Type", &BossLevelRewardBean::Reward3Type);
    s.Field("NumReward3", &BossLevelRewardBean::NumReward3);
    s.Field("CompletionText", &BossLevelRewardBean::CompletionText);
  }
};

}  // namespace Database::PMConfig
