#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/ui/AbsUIManager.h"

namespace qJ {

// The menu scene's screen manager: the keyed UI-state manager of the 26 menu screens. On its
// first frame it builds the screens registered for its keys (MenuScreenFactories), prepares
// them, hides the change labels, closes the top bar and opens the start panel. Each frame the
// back key (when released) moves back along the table's routes. A key of the table whose screen
// is not built yet is a logged no-op. Each key is also the name of its screen's root object
// below the manager's object.
class MainUIManager : public AbsUIManager<MainUIManager> {
 public:
  static constexpr const char* UI_CURRENCY = "currencyspanel";
  static constexpr const char* UI_SETTING = "settingpanel";
  static constexpr const char* UI_MAIN_PAGE = "mainpanel";
  static constexpr const char* UI_UPGRADE = "upgradepanel";
  static constexpr const char* UI_LOADING = "loadingstartpanel";
  static constexpr const char* UI_NOCURRENCY = "nocurrencypanel";
  static constexpr const char* UI_DAILY_GIFT = "dailygiftpanel";
  static constexpr const char* UI_ENERGY = "energypanel";
  static constexpr const char* UI_CHOOSE_LEVEL = "levelmodepanel";
  static constexpr const char* UI_WEAPON = "weaponpanel";
  static constexpr const char* UI_STORE = "storepanel";
  static constexpr const char* UI_BUY_BOOSTER = "buyboosterpanel";
  static constexpr const char* UI_UNLOCK_WEAPON = "unlockweaponpanel";
  static constexpr const char* UI_SPIN = "spinpanel";
  static constexpr const char* UI_SPIN_REWARD = "spinrewardpanel";
  static constexpr const char* UI_SPECIAL_OFFER = "salepanel";
  static constexpr const char* UI_CUSTOMIZE_HUD = "customizehudpanel";
  static constexpr const char* UI_LEVEL_WARN = "levelwarningpanel";
  static constexpr const char* UI_QUIT = "quitpanel";
  static constexpr const char* UI_FREE_TRAIN = "trainpanel";
  static constexpr const char* UI_NEW_WEAPON = "newweaponpanel";
  static constexpr const char* UI_BOSS_REWARD = "bossrewardpanel";
  static constexpr const char* UI_BONUS_199 = "bonus199panel";
  static constexpr const char* UI_VIDEO_REWARD = "videorewardpanel";
  static constexpr const char* UI_INVITE = "invitepanel";
  static constexpr const char* UI_DAILY_EVENT = "dailyeventpanel";

  // Where the back key leads from a screen.
  enum class Back {
    EnteredFrom,         // the screen it was entered from (nothing when none)
    Always,              // always `back`
    WhenNotEntered,      // the screen it was entered from, else `back`
    WithLoadingManager,  // `back` while the scene has its LoadingManager, else the screen it was
                         // entered from
  };
  // One screen of the table, in the order the manager builds and prepares them.
  struct Screen {
    const char* key;
    bool isDialog;   // a pop-up over the current panel, else a full-screen panel
    bool hasTopBar;  // the currency top bar shows while it is current
    Back route = Back::EnteredFrom;
    const char* back = nullptr;
  };
  static const std::array<Screen, 26>& Screens();
  // The keys a new player's tutorial marks start at 0 under (every key but eight).
  static const std::array<const char*, 18>& AllKeys();
  // The loaded scene's manager: the play scene's in a level, else this one.
  static UIManagerBase& OfLoadedScene();

  template <class S>
  static void Describe(S&) {}

  // --- moves ---
  using UIManagerBase::Last;
  using UIManagerBase::Next;
  // A key of the table without a built screen is logged and refused.
  bool Next(const std::string& key, const UIMessages& messages = {}) override;
  // An empty key follows the current screen's back route.
  void Last(const std::string& key = {}, const UIMessages& messages = {}) override;
  // The key the back key leads to from the current screen; "" for nowhere.
  std::string BackTarget() const;
  // Whether the back key is dead now: top bar locked, loading not finished, a switch under way.
  bool BackKeyIgnored() const;

  // --- first frame ---
  // Builds the screens (a key without a registered screen is left out) and prepares them.
  void LateInit();
  void Prepare();
  // The keys in the order the screens were built.
  const std::vector<std::string>& Order() const { return order_; }

 protected:
  void Init() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static const Screen* Row(const std::string& key);
  bool Refused(const std::string& key) const;

  std::vector<std::string> order_;
};

}  // namespace qJ
