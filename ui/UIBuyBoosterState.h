#pragma once
#include <string>
#include <string_view>

#include "data/tables/PropBean.h"
#include "engine/core/Handle.h"
#include "ui/PayingDialog.h"

namespace eng {
class PageContract;
class UILabel;
class UISprite;
}  // namespace eng

namespace mv::ui {

// The buy-booster dialog ("buyboosterpanel") of both scenes: the price, icon, amount and text of
// one "Excel/#Prop" row (a booster, the energy refill or a one-time item), bought for its cash or
// gold. It opens with the row as its message (a PropBean or a pointer to one; without one the
// last row stays). Buying closes the dialog first, so that a failed payment leaves the
// no-currency dialog alone on screen.
class UIBuyBoosterState : public PayingDialog {
 public:
  static constexpr const char* strBack = "buybooster_edit_ui_back";
  static constexpr const char* strClose = "buybooster_closepanel/buybooster_closebutton";
  static constexpr const char* strBuy = "buybooster_bucks_buy/buybooster_buy_back";
  static constexpr const char* strCostNum = "buybooster_bucks_buy/buybooster_bucks_num";
  static constexpr const char* strCurrencyIcon = "buybooster_bucks_buy/buybooster_bucks_icon";
  static constexpr const char* strNumProp = "buybooster_booster_amount";
  static constexpr const char* strTitle = "buybooster_title_booster";
  static constexpr const char* strDesc = "buybooster_booster_desc";
  static constexpr const char* strOnSale = "on_sale_icon";
  static constexpr const char* strOnSaleGold = "on_sale_gold";
  static constexpr const char* strOriginPrice = "on_sale_lb_origin";
  static constexpr const char* strIconDailyTrain = "buybooster_icon_daily_train";
  static constexpr const char* strIconAllWeapon = "buybooster_icon_all_weapon";
  static constexpr const char* strIconEnergy = "buybooster_icon_energy";
  static constexpr const char* strIconGrenade = "buybooster_icon_grenade_b";
  static constexpr const char* strIconProp = "buybooster_icon_health_kit_b";

  Database::PMConfig::PropBean bean;  // the row shown
  eng::Handle<eng::UILabel> lbCostNum, lbDesc, lbTitle, lbNumProp, lbOriginPrice;
  eng::Handle<eng::UISprite> iconCurrencyType, iconProp, iconGrenade;
  eng::Handle<eng::SceneObject> iconAllWeapon, iconEnergy, iconDailyTrain, iconOnSale, iconGold;

  UIBuyBoosterState(std::string key, bool hasTopBar) : PayingDialog(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // The item icon's sprite for a row; empty for a row without one.
  static std::string GetSpriteName(std::string_view stringID);

  // Binds the widgets and buttons, shows the full value of all weapons as the on-sale item's old
  // price, and hides the dialog.
  void Prepare() override;

  void BtnBuy();
  void BtnClose() { Last(); }

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
