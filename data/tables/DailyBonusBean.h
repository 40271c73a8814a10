#pragma once
#include <string>

namespace Database::PMConfig {

// One day of the seven-day login gift ("Excel/#DailyBonus"); fields named as the file's keys.
struct DailyBonusBean {
  std::string StringID;  // row name
  int Day = 0;           // day of the series, 1 to 7; the key
  std::string Reward1;   // "Cash", "Gold", "Booster_HealthKit" or "Booster_Grenade"; else nothing
  int nReward1 = 0;      // amount of the first reward
  std::string Reward2;   // second reward kind, as Reward1
  int nReward2 = 0;      // amount of the second reward

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &DailyBonusBean::StringID).Field("Day", &DailyBonusBean::Day);
    s.Field("Reward1", &DailyBonusBean::Reward1).Field("nReward1", &DailyBonusBean::nReward1);
    s.Field("Reward2", &DailyBonusBean::Reward2).Field("nReward2", &DailyBonusBean::nReward2);
  }
};

}  // namespace Database::PMConfig
