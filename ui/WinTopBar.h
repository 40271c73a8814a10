#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/singleton/SingletonBehaviour.h"
#include "ui/MvWindow.h"

namespace mv::ui {

// The currency top bar over the full-screen screens that ask for it: cash, gold and energy with
// buttons into the currency shop and the energy dialog, a back button, and the rewarded-video
// button (gold the first video of a day, cash after). One per scene, on the bar's root object;
// a scene without one has no Instance.
class WinTopBar : public qJ::SingletonBehaviour<WinTopBar, MvWindow> {
 public:
  static constexpr const char* strBack =
      "levelmode_topbar/gems_topbar_backpanel/gems_topbar_backbutton";
  static constexpr const char* strBtnCash = "levelmode_topbar/gems_bucksbar/gems_bucks_back";
  static constexpr const char* strBtnGold = "levelmode_topbar/gems_gemsbar/gems_bucks_back";
  static constexpr const char* strBtnEnergy = "levelmode_topbar/gems_stbar/gems_bucks_back";
  static constexpr const char* strNumCash = "levelmode_topbar/gems_bucksbar/gems_bucks_num";
  static constexpr const char* strNumGold = "levelmode_topbar/gems_gemsbar/gems_num";
  static constexpr const char* strNumEnergy = "levelmode_topbar/gems_stbar/gems_st_num";
  static constexpr const char* strIconEnergyPlus = "levelmode_topbar/gems_stbar/gems_topbar_plus";
  static constexpr const char* strVideoAd = "levelmode_topbar/gp_video_ad";
  static constexpr const char* kNoVideoToast = "No video clips available! Please try it later.";

  // False: the next Show keeps the counters as they are (a claim dialog's change label will
  // update them) and sets it back. Run-wide, like the screens that clear it.
  static inline bool isNextTimeRefresh = true;
  bool canPress =
      true;  // false while a scene switch or a spin runs: every button and the back key are dead

  eng::Handle<eng::UILabel> lbNumCash, lbNumGold, lbNumEnergy;
  eng::Handle<eng::SceneObject> iconEnergyPlus;
  eng::Handle<eng::SceneObject> gpVideoAd;  // may be absent
  eng::Handle<eng::UISprite> iconAddNum100, iconAddNum1, iconCurrency;
  eng::Handle<eng::UIButton> videoButton;

  template <class S>
  static void Describe(S&) {}

  void Show() override;
  void Close() override;
  // Rewrites the counters from the saved model: cash, gold, "energy/full" and the energy plus
  // sign while the energy is not full.
  void Refresh();
  // Tints the video button white when a video is ready, grey when not, and marks today's reward.
  void SetVantorAdReady();

  // --- buttons (nothing while !canPress) ---
  void BtnBack();
  void BtnCash();
  void BtnGold();
  void PressEnergy();
  void BtnVideoAd();

 protected:
  void OnCreate() override;

 private:
  eng::SceneObject* Child(const char* path) const;
  // Follows the host's video-ready event while the bar is shown (0: not subscribed).
  void SubscribeVideoReady();
  void UnsubscribeVideoReady();

  int videoReadySubscription_ = 0;
};

}  // namespace mv::ui
