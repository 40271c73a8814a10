#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "ui/AbsPanelState.h"

namespace eng {
class PageContract;
}

namespace mv::ui {

// The currency shop ("currencyspanel") of both scenes: six cash packs and six gold packs bought
// through the host's store. A pack button only asks the host; the currency comes when the host
// reports that product bought, whether the shop is still open or not, once per report (the
// host bridge keeps the request and drops a repeated report). The shop built last (the play
// scene's during a level) holds the purchase callbacks; once its scene is gone the controller
// grants. Opened with "gold" it shows the gold packs, otherwise the cash packs.
class UICurrencyState : public AbsPanelState {
 public:
  static constexpr const char* strGems = "gemspanel";
  static constexpr const char* strCashView = "gemspanel/gems_gemspanel/gems_cashgold";
  static constexpr const char* strGoldView = "bucks_gemspanel/bucks_cashgold";

  eng::Handle<eng::SceneObject> gems;  // the gold packs' sub-panel

  UICurrencyState(std::string key, bool hasTopBar);

  static eng::PageContract Contract();
  // The buttons of pack n (1 to 6).
  static std::string CashPackButton(int n);
  static std::string GoldPackButton(int n);

  void Prepare() override;

  void PressCashOn();
  void PressGoldOn();
  // Ask the host for the pack at this position (0 to 5).
  static void BuyCash(int idx);
  static void BuyGold(int idx);

  // The host's reports, for every product id; each takes only its own packs.
  static void OnPurchaseCashSuccess(int id);
  static void OnPurchaseGoldSuccess(int id);

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
