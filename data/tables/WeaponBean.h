#pragma once
#include <string>

namespace Database::PMConfig {

// One weapon of the weapon table ("Excel/#Weapon"); fields named exactly as the file's keys.
struct WeaponBean {
  std::string StringID;    // "Weapon_1" ... "Weapon_8": the key and the saved-key prefix
  std::string WeaponType;  // "0_Pistol": pistol slot; anything else: machine-gun slot
  std::string Name;        // display name
  int UnlockLevel = 0;     // unlocked-level count from which it may be bought
  int UnlockGold = 0;      // gold price of an early unlock
  std::string BuyType;     // read by nothing
  int NumGold = 0;         // gold price on the weapon screen
  std::string BuyType2;    // read by nothing
  int NumCash = 0;         // cash price on the weapon screen

  template <class S>
  static void Describe(S& s) {
    s.Field("StringID", &WeaponBean::StringID).Field("WeaponType", &WeaponBean::WeaponType);
    s.Field("Name", &WeaponBean::Name).Field("UnlockLevel", &WeaponBean::UnlockLevel);
    s.Field("UnlockGold", &WeaponBean::UnlockGold).Field("BuyType", &WeaponBean::BuyType);
    s.Field("NumGold", &WeaponBean::NumGold).Field("BuyType2", &WeaponBean::BuyType2);
    s.Field("NumCash", &WeaponBean::NumCash);
  }
};

}  // namespace Database::PMConfig
