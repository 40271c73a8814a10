/*
 * Turns the messages of a failed payment into the dialog's labels and icons, then leads on to the
 * shop. Reset reads the first message as the currency and the second as the shortfall, and keeps
 * the choice in isNeedCash, which BtnBuy later uses to pick the shop's packs.
 */
#include "ui/UINOCurrencyState.h"

#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

// A message as text: the shortfall comes as a number, a test or a tool may send text.
std::string TextOf(const std::any& message) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. Types must match
  // exactly, so a long or a float falls through to the empty text.
  if (const auto* text = std::any_cast<std::string>(&message)) return *text;
  if (const auto* chars = std::any_cast<const char*>(&message)) return *chars;
  if (const auto* number = std::any_cast<int>(&message)) return std::to_string(*number);
  return {};
}

}  // namespace

eng::PageContract UINOCurrencyState::Contract() {
  eng::PageContract c("UIPage/nocurrencypanel");
  c.Require<eng::UIPanel>("").Require(strBack);
  for (const char* button : {strClose, strBuy}) c.Require<eng::UIBoxCollider>(button);
  for (const char* label : {strNum, strNeedMore}) c.Require<eng::UILabel>(label);
  for (const char* part : {strIconCash, strIconGold, strTitleCash, strTitleGold}) c.Require(part);
  return c;
}

void UINOCurrencyState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SwallowTouches(strBack);
  iconCash = At(strIconCash);
  iconGold = At(strIconGold);
  titleCash = At(strTitleCash);
  titleGold = At(strTitleGold);
  lbNumCurrency = LabelAt(strNum);
  lbYouNeedMore = LabelAt(strNeedMore);
  InitCloseButton(strClose, [this] { Close(); });
  InitButton(strBuy, [this] { BtnBuy(); });
  SetActiveAll(*root, false);
}

void UINOCurrencyState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // Only the exact text "gold" selects gold; anything else means cash. The empty test comes first
  // because front needs an element.
  isNeedCash = messages.empty() || TextOf(messages.front()) != "gold";
  SetActive(iconGold.Get(), !isNeedCash);
  SetActive(titleGold.Get(), !isNeedCash);
  SetActive(iconCash.Get(), isNeedCash);
  SetActive(titleCash.Get(), isNeedCash);
  SetText(lbYouNeedMore, isNeedCash ? "You need more cash:" : "You need more gold:");
  // The messages "gold" and 25 show the gold parts and "25".
  if (messages.size() > 1) SetText(lbNumCurrency, TextOf(messages[1]));
  PauseInLevel();
}

void UINOCurrencyState::BtnBuy() {
  if (!TakeThePurchase()) return;
  eng::SceneObject* root = GetPanel();
  // A press that arrives once the page is hidden must not move the screens.
  if (!root || !root->ActiveSelf()) return;
  qJ::UIManagerBase& manager = qJ::MainUIManager::OfLoadedScene();
  // Leaving first means the shop is entered from the screen below, not from this dialog.
  manager.Last();
  manager.Next(qJ::MainUIManager::UI_CURRENCY, {std::string(isNeedCash ? "cash" : "gold")});
}

}  // namespace mv::ui
