#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "ui/PayingDialog.h"

namespace eng {
class PageContract;
class UIAnchor;
class UIButton;
class UILabel;
}  // namespace eng

namespace mv::ui {

// The energy dialog ("energypanel") of both scenes, which a failed energy payment and the top
// bar's energy button open: the energy and the time to the next unit (refreshed each second),
// a refill to full for gold, the one-time double energy, and once a day a rewarded video for
// energy. It closes itself once the energy is full.
class UIEnergyState : public PayingDialog {
 public:
  static constexpr const char* strClose = "energy_closepanel/energy_closebutton";
  static constexpr const char* strBtnRefillEnergy = "energy_buy/energy_buy";
  static constexpr const char* strBtnDoubleEnergy = "buy_double_energy/energy_buy";
  static constexpr const char* strTimeRemain = "energy_energy/energy_time/energy_st_time";
  static constexpr const char* strNumEnergy = "energy_energy/energy_left/energy_num_st";
  static constexpr const char* strNumGold = "energy_buy/energy_bucks_num";
  static constexpr const char* strDoubleNumGold = "buy_double_energy/energy_bucks_num";
  static constexpr const char* strVideoAd = "gp_video_ad";
  static constexpr const char* strDoubleEnergy = "buy_double_energy";
  static constexpr const char* strDoubleDesc = "lb_double_energy";
  static constexpr const char* strRefill = "energy_buy";
  static constexpr const char* strRefillDesc = "energy_st_desc2";
  static constexpr const char* kNoVideoToast = "No video clips available! Please try it later.";

  eng::Handle<eng::UILabel> lbNumEnergy, lbRefillNumGold, lbDoubleNumGold, lbTimeRemain;
  eng::Vector2 originPosBtn, originPosDesc;  // the anchors' offsets as laid out
  eng::Handle<eng::SceneObject> doubleEnergyBtn, doubleEnergyDesc;
  eng::Handle<eng::UIAnchor> refillEnergyBtn, refillEnergyDesc;
  eng::Handle<eng::SceneObject> gpVideoAd;  // may be absent
  eng::Handle<eng::UIButton> videoButton;

  UIEnergyState(std::string key, bool hasTopBar) : PayingDialog(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // "MM M SS S" of the seconds left; the minutes may pass 99.
  static std::string FormatRemain(int seconds);

  void Prepare() override;

  // The amount and the countdown; closes the dialog once the energy is full. Nothing while the
  // dialog is hidden.
  void UpdateEnergy();
  // The double-energy offer shows until it is owned; then the refill moves to the middle.
  void UpdateUI();
  void BtnBuyEnergy();
  void BtnDoubleEnergy();
  void BtnVideoAd();
  // The video button white when a video is ready, grey when not.
  void SetVantorAdReady();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnShow(const qJ::UIMessages& messages) override;
  void OnClose() override;

 private:
  int videoReadyId_ = 0;  // the video-ready subscription while the dialog shows
};

}  // namespace mv::ui
