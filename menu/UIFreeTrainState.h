#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "ui/PayingDialog.h"

namespace eng {
class PageContract;
class UILabel;
}  // namespace eng

namespace mv::ui {

// The menu's free-training dialog ("trainpanel"), opened from the store while no free training
// is left: the trainings left of their maximum, the time to the next one on the server clock
// (refreshed each second; "offline" without server time), and a refill to the maximum for gold.
// It closes itself once a free training is there. Its layout is the energy dialog's.
class UIFreeTrainState : public PayingDialog {
 public:
  static constexpr const char* kKey = "trainpanel";
  static constexpr const char* strClose = "energy_closepanel/energy_closebutton";
  static constexpr const char* strBtnBuy = "energy_buy/energy_buy";
  static constexpr const char* strRefill = "energy_buy";  // the anchored button and caption
  static constexpr const char* strRefillDesc = "energy_st_desc2";
  static constexpr const char* strTimeRemain = "energy_energy/energy_time/energy_st_time";
  static constexpr const char* strNumEnergy = "energy_energy/energy_left/energy_num_st";
  static constexpr const char* strNumGold = "energy_buy/energy_bucks_num";
  static constexpr const char* strPlusWait = "energy_energy/energy_time/energy_st_desc1";
  static constexpr const char* strOffline = "energy_energy/energy_time/lb_offline";

  eng::Handle<eng::UILabel> lbNumFreeTrain, lbNumGold, lbTimeRemain;
  eng::Handle<eng::SceneObject> lbOffline, lbPlusWait;

  UIFreeTrainState(std::string key, bool hasTopBar) : PayingDialog(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  // The count and the countdown; closes the dialog once a training is there. Nothing while the
  // dialog is hidden.
  void UpdateFreeTrain();
  void BtnBuyFreeTrain();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;
};

}  // namespace mv::ui
