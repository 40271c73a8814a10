#pragma once
#include <string>

namespace Database::PMConfig {

// The real-money limited-time offer ("Excel/#LTOffer"); fields named exactly as the file's keys.
struct LTOfferBean {
  std::string StringID;      // the game uses "LTO_1"
  int Order = 0;             // read by nothing
  double PriceDollars = 0;   // read by nothing
  double OriginalPrice = 0;  // read by nothing
  std::string Reward1;       // read by nothing
  int NumReward1 = 0;        // read by nothing
  std::string Reward2;       // StringID of the weapon granted
  int NumReward2 = 0;        // read by nothing
  std::string Reward3;       // read by nothing
  int NumReward3 = 0;        // gold granted
  double DurationHour = 0;   // hours the offer stays open after it starts

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &LTOfferBean::StringID).Field("Order", &LTOfferBean::Order);
    s.Field("PriceDollars", &LTOfferBean::PriceDollars).Field("OriginalPrice", &LTOfferBean::OriginalPrice);
    s.Field("Reward1", &LTOfferBean::Reward1).Field("NumReward1", &LTOfferBean::NumReward1);
    s.Field("Reward2", &LTOfferBean::Reward2).Field("NumReward2", &LTOfferBean::NumReward2);
    s.Field("Reward3", &LTOfferBean::Reward3).Field("NumReward3", &LTOfferBean::NumReward3);
    s.Field("DurationHour", &LTOfferBean::DurationHour);
  }
};

}  // namespace Database::PMConfig
