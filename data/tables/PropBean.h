#pragma once
#include <string>

namespace Database::PMConfig {

// One store item ("Excel/#Prop"); fields named exactly as the file's keys.
struct PropBean {
  std::string StringID;      // item id
  std::string PropType;      // kind; "3_StoreBoosterPlus" marks a one-time unlock
  std::string Name;          // display name
  std::string Description;   // text of the buy-booster dialog
  int NumItem = 0;           // items granted per purchase
  int Attribute = 0;         // med kit: share of total hit points restored, percent
  std::string CurrencyType;  // "cash" or "gold", compared lower-cased
  int NumCurrency = 0;       // price
  int IsHot = 0;             // 1 shows the store's "hot" mark

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &PropBean::StringID).Field("PropType", &PropBean::PropType);
    s.Field("Name", &PropBean::Name).Field("Description", &PropBean::Description);
    s.Field("NumItem", &PropBean::NumItem).Field("Attribute", &PropBean::Attribute);
    s.Field("CurrencyType", &PropBean::CurrencyType).Field("NumCurrency", &PropBean::NumCurrency);
    s.Field("IsHot", &PropBean::IsHot);
  }
};

}  // namespace Database::PMConfig
