/*
 * Sells currency packs in two separate steps. A pack button turns its position into a product id
 * and sends it to the host; later a report with that id reaches one of the static success
 * handlers, which turns it back into a position and adds the currency. The constructor registers
 * those handlers, while Prepare wires the buttons and Reset picks the cash or gold view.
 */
#include "ui/UICurrencyState.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/CurrencyPacks.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"

namespace mv::ui {
namespace {

using Database::CurrencyPacks;
using qJ::VantorHandler;

void Play(std::string_view clip) {
  if (auto* sound = Database::SoundManager::Instance()) sound->Play(clip);
}

// A paid pack's revenue event; a pack handed out without payment (purchasing off) has none.
void LogRevenue(const char* type, int id) {
  if (!qJ::BrumblePlatform::IsPurchaseOn()) return;
  const std::string dollars = CurrencyPacks::dollarNum[static_cast<std::size_t>(id)];
  AbsBrumbleGameUIState::model().SkarrowFirstDollarConsume(type, dollars);
  qJ::SkarrowLogger::Instance().Dollar_Consumed(type, dollars);
}

}  // namespace

UICurrencyState::UICurrencyState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {
  // The callbacks belong to the shop's panel: they go with its scene, and the controller grants
  // the reports that come after.
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  VantorHandler& handler = VantorHandler::Instance();
  // These lambdas capture nothing and call static methods, so a report never reaches into a shop
  // object that is gone.
  handler.onCashSuccess.Assign(root, [](int id) { OnPurchaseCashSuccess(id); });
  handler.onGoldSuccess.Assign(root, [](int id) { OnPurchaseGoldSuccess(id); });
}

eng::PageContract UICurrencyState::Contract() {
  eng::PageContract c("UIPage/currencyspanel");
  c.Require<eng::UIPanel>("").Require(strGems);
  c.Require<eng::UIBoxCollider>(strCashView).Require<eng::UIBoxCollider>(strGoldView);
  // Pack numbers in the page's paths start at 1, while BuyCash and BuyGold count positions from 0.
  for (int n = 1; n <= CurrencyPacks::kPacksPerKind; ++n)
    c.Require<eng::UIBoxCollider>(CashPackButton(n)).Require<eng::UIBoxCollider>(GoldPackButton(n));
  return c;
}

std::string UICurrencyState::CashPackButton(int n) {
  return "bucks_" + std::to_string(n) + "/bucks_currency_back";
}

std::string UICurrencyState::GoldPackButton(int n) {
  return "gemspanel/gems_" + std::to_string(n) + "/gems_currency_back";
}

void UICurrencyState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  gems = root->FindChild(strGems);
  InitButton(strCashView, [this] { PressCashOn(); });
  InitButton(strGoldView, [this] { PressGoldOn(); });
  // Position 0 is wired to "bucks_1/bucks_currency_back" and calls BuyCash(0). The index is
  // captured by value because the loop variable is gone when the button is pressed.
  for (int idx = 0; idx < CurrencyPacks::kPacksPerKind; ++idx) {
    InitButton(CashPackButton(idx + 1), [idx] { BuyCash(idx); });
    InitButton(GoldPackButton(idx + 1), [idx] { BuyGold(idx); });
  }
  SetActiveAll(*root, false);
}

void UICurrencyState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // Only a message stored as std::string is recognised; a "gold" passed as a character pointer
  // fails the cast and opens the cash view.
  const auto* first = messages.empty() ? nullptr : std::any_cast<std::string>(&messages.front());
  if (first && *first == "gold")
    PressGoldOn();
  else
    PressCashOn();
  controller().OnShopShown();  // the top bar shows by the screens' rule
}

void UICurrencyState::PressCashOn() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // The gold sub-panel lies below the root, so it must be switched off after the whole page is
  // switched on; in the reverse order both views would show.
  SetActiveAll(*root, true);
  if (gems) SetActiveAll(*gems, false);
}

void UICurrencyState::PressGoldOn() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // Everything goes off first, then the root itself comes back on, since the gold sub-panel cannot
  // be seen under an inactive parent. The cash objects stay off.
  SetActiveAll(*root, false);
  root->SetActive(true);
  if (gems) SetActiveAll(*gems, true);
}

void UICurrencyState::BuyCash(int idx) {
  // Position 2 asks for product kFirstCashPack + 2; OnPurchaseCashSuccess subtracts the same base
  // to get 2 back.
  qJ::BrumblePlatform::Purchase(VantorHandler::kFirstCashPack + idx);
}

void UICurrencyState::BuyGold(int idx) {
  qJ::BrumblePlatform::Purchase(VantorHandler::kFirstGoldPack + idx);
}

void UICurrencyState::OnPurchaseCashSuccess(int id) {
  // Reports for the other kind arrive here too and fall outside the range. The range test must
  // stay ahead of TakeGrant, so that a gold id does not use up its grant in the cash handler.
  const int index = id - VantorHandler::kFirstCashPack;
  if (index < 0 || index >= CurrencyPacks::kPacksPerKind) return;
  if (!VantorHandler::Instance().TakeGrant(id)) return;  // granted already
  LogRevenue("cash", id);
  if (index > 0) model().SetIsAdFree(true);  // every pack but the cheapest ends the ads
  controller().ChangeCash(CurrencyPacks::cashNum[static_cast<std::size_t>(index)]);
  Play(Database::SoundURI::fx_get_buck);
}

// Works like the cash handler with the gold base: position 0 leaves the ads setting alone, higher
// positions end the ads, and the amount is read from goldNum at the same position.
void UICurrencyState::OnPurchaseGoldSuccess(int id) {
  const int index = id - VantorHandler::kFirstGoldPack;
  if (index < 0 || index >= CurrencyPacks::kPacksPerKind) return;
  if (!VantorHandler::Instance().TakeGrant(id)) return;
  if (index > 0) model().SetIsAdFree(true);
  LogRevenue("gold", id);
  controller().ChangeGold(CurrencyPacks::goldNum[static_cast<std::size_t>(index)]);
  Play(Database::SoundURI::fx_get_gold);
}

}  // namespace mv::ui
