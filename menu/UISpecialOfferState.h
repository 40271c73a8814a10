#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsDialogState.h"

namespace Database::PMConfig {
struct LTOfferBean;
}

namespace mv::ui {

// The limited-time offer: one weapon and gold for real money, counting down on the device clock
// from the offer's start and closing itself when the time is up. The host's report of the
// purchase grants it once; the dialog then closes, but only while it is still the current screen.
// Closing it on the main page for the first time of the install shows the daily gold plan.
class UISpecialOfferState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "salepanel";
  static constexpr const char* kClose = "sale_closepanel/sale_closebutton";
  static constexpr const char* kBuy = "sale_new_price";
  static constexpr const char* kTimeLeft = "sale_time";
  static constexpr const char* kGunName = "sale_item/sale_gun_name";
  static constexpr const char* kNumGold = "sale_item/sale_num_gems";
  static constexpr const char* kBack = "sale_edit_ui_back";  // swallows touches behind the dialog
  static constexpr int SPECIAL_ID = 12;
  static constexpr float kBonus199Delay = 0.8f;  // game seconds from the close to the plan

  eng::Handle<eng::UILabel> lbTimeLeft, lbGunName, lbNumGold;
  const Database::PMConfig::LTOfferBean* bean = nullptr;  // "LTO_1"; none when the table lacks it
  std::int64_t durationSec = 0;                           // whole hours of the offer, in seconds

  UISpecialOfferState(std::string key, bool hasTopBar);

  static eng::PageContract Contract();

  void Prepare() override;
  // Whole seconds left on the device clock (may be negative once over).
  std::int64_t RemainSeconds() const;
  void UpdateRemainTime();
  void BtnBuy();
  void BtnClose();
  void OnPurchaseSuccess(int id);

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnShow(const qJ::UIMessages& messages) override;
  void OnClose() override;

 private:
  // Closes the dialog when it is the current screen: at once, or as soon as its opening is over.
  void CloseIfCurrent();

  eng::Handle<eng::SceneObject> owner_;  // the clock slot's and the purchase callback's owner
  bool asked_ = false;                   // this showing has asked the host to buy
};

}  // namespace mv::ui
