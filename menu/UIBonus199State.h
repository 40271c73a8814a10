#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "menu/WeaponPageKit.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The daily gold plan: joined once for real money, then a day's gold to collect every local day
// on the server clock until the plan's total is paid out. One button joins or collects; the
// host's report of the purchase joins once.
class UIBonus199State : public AbsDialogState {
 public:
  static constexpr const char* kKey = "bonus199panel";
  static constexpr const char* kClose = "sale_closepanel/sale_closebutton_icon";
  static constexpr const char* kJoin = "lb_join";
  static constexpr const char* kTotRemain = "sale_item/lb_total_remain";
  static constexpr const char* kAvailable = "sale_item/lb_available";
  static constexpr const char* kJoinText = "ONLY $1.99 JOIN NOW";
  static constexpr const char* kWaitText = "WAIT FOR NEXT DELIVERRY";
  static constexpr const char* kClaimText = "CLAIM";
  static constexpr int Bonus199ID = 13;
  static constexpr eng::Color kWaitColor = WeaponPageKit::Rgb(160, 160, 160);  // nothing to collect

  eng::Handle<eng::UILabel> lbTotRemain, lbAvailable, lbJoinClaim;
  eng::Handle<eng::UIButton> btnJoin;

  UIBonus199State(std::string key, bool hasTopBar);

  static eng::PageContract Contract();

  void Prepare() override;
  void RefreshUI();
  void JoinOrClaim();
  void Join();
  void Claim();
  void OnPurchaseSuccess(int id);

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  void SetJoinColor(const eng::Color& color);

  bool asked_ = false;  // this showing has asked the host to buy
};

}  // namespace mv::ui
