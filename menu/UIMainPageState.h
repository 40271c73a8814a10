#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsPanelState.h"

namespace Database::PMConfig {
struct LTOfferBean;
}

namespace mv::ui {

// The main page, the hub of the menus under the top bar: play (the level list), weapons, store,
// spin, invites, the daily event and the daily gold plan, with red dots for what waits there and
// the limited-time offer's entrance with its countdown. Once a run the gold plan pops by itself.
class UIMainPageState : public AbsPanelState {
 public:
  static constexpr const char* kKey = "mainpanel";
  static constexpr const char* strPlay = "main_battlepanel/main_battlebutton";
  static constexpr const char* strWeapon = "main_upgradepanel/main_upgradebutton";
  static constexpr const char* strStore = "main_skinpanel/main_skinbutton";
  static constexpr const char* strSpin = "main_rewardpanel/main_rewardbutton";
  static constexpr const char* strBonus199 = "199bonus";
  static constexpr const char* strInvite = "invite_friends";
  static constexpr const char* strDailyEvent = "daily_event";
  static constexpr const char* strLto = "main_lto";
  static constexpr const char* kOfflineToast =
      "You're currently offline. Please check your connection to claim your bonus.";
  static constexpr const char* kNoNetworkToast =
      "Can not connect to the network, please have a check";
  static constexpr float kBonus199Delay =
      0.7f;  // game seconds after an arrival before the plan pops

  // The limited-time offer's entrance: shown while the offer runs, counting down on the device
  // clock once a second while its screen is open.
  class SpecialOffer {
   public:
    eng::Handle<eng::UILabel> lbRemainTime;  // "main_lto_time"
    eng::Handle<eng::SceneObject> gpLto;     // the entrance group
    const Database::PMConfig::LTOfferBean* bean = nullptr;
    std::int64_t durationSec = 0;  // whole hours of the offer, in seconds

    // Binds the entrance group (none: every operation does nothing).
    void Bind(eng::SceneObject* group);
    void SetEntrance();
    // "HH H MM M SS S" of the time left; hides the entrance when the offer has not started, has
    // started in the future or has run out.
    void UpdateRemainTime();
    void BtnLTO();
    void Hide();
    // "{hours:02} H {minutes:02} M {seconds:02} S"; hours may take three digits.
    static std::string FormatRemain(std::int64_t seconds);
    // Now on the device's clock, in the offer's ticks of 100 ns since the year 1.
    static std::int64_t DeviceUtcTicks();
  };

  static inline bool isAutoOpenBonus199 = false;  // the plan popped by itself in this run

  SpecialOffer spOffer;
  eng::Handle<eng::SceneObject> spinRedDot, storeRedDot, weaponRedDot, dailyEventRedDot, inviteNew;
  eng::Handle<eng::SceneObject> bg;  // the flat backdrop of weak phones
  eng::Handle<eng::SceneObject> bonus199Entrance, bonus199DotNew;

  UIMainPageState(std::string key, bool hasTopBar);

  // The widgets the page must have for this screen.
  static eng::PageContract Contract();

  void Prepare() override;

  // --- buttons ---
  void BtnPlay();
  void BtnWeapon() { GoWeapon(); }
  void BtnStore() { GoStore(); }
  void GoWeapon();
  void GoStore();
  void BtnSpin();
  void Btn199Bonus();
  void BtnInviteFriends();
  void BtnDailyEvent();
  void AutoShowBonus199(bool isShowTutor);

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnShow(const qJ::UIMessages& messages) override;
  void OnClose() override;
  void AfterTutorial(bool isShowTutor) override { AutoShowBonus199(isShowTutor); }

 private:
  static constexpr float kPendingVideoDelay = 0.5f;  // seconds after the arrival
  eng::Handle<eng::SceneObject> owner_;              // the clock slot's owner: the page's root
  bool pendingVideoOffered_ = false;                 // this scene's first arrival has offered it
};

}  // namespace mv::ui
