#pragma once
#include <array>
#include <string_view>

namespace eng {
class PreferenceStore;
}

namespace Database {

// One counter per menu screen, named as the screen's key.
class GXTutorial {
 public:
  // The menu screens' keys, in the order the first run clears them.
  static constexpr std::array<const char*, 18> kScreenKeys{
      "currencyspanel", "loadingstartpanel", "settingpanel",    "mainpanel",         "upgradepanel",
      "nocurrencypanel", "energypanel",      "dailygiftpanel",  "levelmodepanel",    "weaponpanel",
      "storepanel",      "buyboosterpanel",  "unlockweaponpanel", "salepanel",       "spinrewardpanel",
      "customizehudpanel", "levelwarningpanel", "quitpanel"};

  explicit GXTutorial(eng::PreferenceStore& prefs) : prefs_(prefs) {}

  void AddOne(std::string_view key);
  int GetValue(std::string_view key) const;
  void NewUser();

 private:
  eng::PreferenceStore& prefs_;
};

}  // namespace Database
