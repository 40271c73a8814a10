#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "ui/PayingDialog.h"

namespace eng {
class PageContract;
class UILabel;
}  // namespace eng

namespace mv::ui {

// The not-enough-currency dialog ("nocurrencypanel") of both scenes, which a failed payment
// opens with ["cash" or "gold", the amount missing]: it names the currency and the shortfall
// and leads to the currency shop on that currency's packs. Without messages it shows cash and
// keeps the last shortfall.
class UINOCurrencyState : public PayingDialog {
 public:
  static constexpr const char* strBack = "nocurrency_edit_ui_back";
  static constexpr const char* strClose = "nocurrency_closepanel/nocurrency_closebutton";
  static constexpr const char* strBuy = "nocurrency_buy/nocurrency_buy_d0";
  static constexpr const char* strNum = "nocurrency_num_currency";
  static constexpr const char* strNeedMore = "nocurrency_no_currency_desc1";
  static constexpr const char* strIconCash = "nocurrency_bucks_icon";
  static constexpr const char* strIconGold = "nocurrency_gems_icon";
  static constexpr const char* strTitleCash = "nocurrency_title_no_cash";
  static constexpr const char* strTitleGold = "nocurrency_title_no_gold";

  eng::Handle<eng::SceneObject> titleCash, titleGold, iconCash, iconGold;
  eng::Handle<eng::UILabel> lbNumCurrency, lbYouNeedMore;
  bool isNeedCash = true;  // which currency the dialog is about

  UINOCurrencyState(std::string key, bool hasTopBar) : PayingDialog(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  // Back to the screen below, then on to the shop's packs of the missing currency.
  void BtnBuy();
  void Close() { Last(); }

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
