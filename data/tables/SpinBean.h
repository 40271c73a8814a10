#pragma once
#include <string>

namespace Database::PMConfig {

// One slot row of the spin wheel ("Excel/#Spin"); fields named exactly as the file's keys.
struct SpinBean {
  std::string StringID;     // slot row id
  int SpinSlot = 0;         // read by nothing
  std::string Type;         // "0_Jackpot", "1_Currency", "2_Energy", "3_InGameBooster", "4_Weapon"
  std::string ItemID;       // what is won; the weapon row: a ","-list of weapon ids
  int MinAmount = 0;        // amount drawn in [MinAmount, MaxAmount)
  int MaxAmount = 0;        // upper bound, excluded
  int IsInflation = 0;      // 1: the amount is scaled by the level's CashRewardRatio
  std::string Probability;  // weight as decimal text; the weapon row: a ","-list of weights

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &SpinBean::StringID).Field("SpinSlot", &SpinBean::SpinSlot);
    s.Field("Type", &SpinBean::Type).Field("ItemID", &SpinBean::ItemID);
    s.Field("MinAmount", &SpinBean::MinAmount).Field("MaxAmount", &SpinBean::MaxAmount);
    s.Field("IsInflation", &SpinBean::IsInflation).Field("Probability", &SpinBean::Probability);
  }
};

}  // namespace Database::PMConfig
