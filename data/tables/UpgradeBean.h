#pragma once
#include <string>

namespace Database::PMConfig {

// One level of one component of one weapon ("Excel/#Upgrade"); fields named as the file's keys.
struct UpgradeBean {
  std::string StringID;     // row name (the key; nothing looks rows up by it)
  std::string WeaponID;     // the weapon's StringID
  std::string UpgradeType;  // "0_Damage", "1_FireRate", "2_Reload" or "3_ClipSize"
  int UpgradeLevel = 0;     // the component level this row describes, from 1
  double Power = 0;         // the component's share of the weapon's power at this level
  double Damage = 0;        // damage per shot ("0_Damage" rows)
  double FireRate = 0;      // fire rate ("1_FireRate" rows)
  double Reload = 0;        // reload time, seconds ("2_Reload" rows)
  double ClipSize = 0;      // rounds per clip ("3_ClipSize" rows)
  int NumCash = 0;          // cash price of reaching this level
  int NumGold = 0;          // gold price of reaching this level (either currency pays)

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &UpgradeBean::StringID).Field("WeaponID", &UpgradeBean::WeaponID);
    s.Field("UpgradeType", &UpgradeBean::UpgradeType).Field("UpgradeLevel", &UpgradeBean::UpgradeLevel);
    s.Field("Power", &UpgradeBean::Power).Field("Damage", &UpgradeBean::Damage);
    s.Field("FireRate", &UpgradeBean::FireRate).Field("Reload", &UpgradeBean::Reload);
    s.Field("ClipSize", &UpgradeBean::ClipSize).Field("NumCash", &UpgradeBean::NumCash);
    s.Field("NumGold", &UpgradeBean::NumGold);
  }
};

}  // namespace Database::PMConfig
