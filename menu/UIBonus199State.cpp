/*
 * Sells a daily gold plan and hands out its gold through one button whose text, colour and enabled
 * state RefreshUI derives from the plan model. Reset redraws on every showing, and a tap goes to
 * JoinOrClaim, which asks the host for a payment or collects what is due. Joining is asynchronous:
 * Join only sends the request, and the plan is granted later in OnPurchaseSuccess, which then
 * redraws the button.
 */
#include "menu/UIBonus199State.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundURI.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"
#include "ui/MainUIManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui {

UIBonus199State::UIBonus199State(std::string key, bool hasTopBar)
    : AbsDialogState(std::move(key), hasTopBar) {
  // Subscribed in the constructor rather than in Reset, so handling a purchase report does not
  // hang on the dialog being opened first.
  if (eng::SceneObject* root = GetPanel())
    qJ::VantorHandler::Instance().on199GoldSuccess.Assign(
        root, [this](int id) { OnPurchaseSuccess(id); });
}

eng::PageContract UIBonus199State::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClose);
  c.Require<eng::UILabel>(kJoin).Require<eng::UIBoxCollider>(kJoin);
  c.Require<eng::UILabel>(kTotRemain).Require<eng::UILabel>(kAvailable);
  return c;
}

void UIBonus199State::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbTotRemain = WeaponPageKit::LabelAt(*root, kTotRemain);
  lbAvailable = WeaponPageKit::LabelAt(*root, kAvailable);
  lbJoinClaim = WeaponPageKit::LabelAt(*root, kJoin);
  InitCloseButton(kClose, [] { qJ::MainUIManager::Instance().Last("", {}); });
  btnJoin = dynamic_cast<eng::UIButton*>(InitButton(
      kJoin, [this] { JoinOrClaim(); }, BtnType::Normal));
  // The same grey that RefreshUI gives the waiting label, so disabling the button does not tint
  // the text differently.
  if (btnJoin) btnJoin->disabledColor = kWaitColor;
  SetActiveAll(*root, false);
}

void UIBonus199State::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // Each showing may ask the host once; without this reset a reopened dialog could not start
  // another purchase.
  asked_ = false;
  RefreshUI();
  model().Bonus199().PopUp();
  qJ::SkarrowLogger::Instance().DailyGoldPlan_Open();
}

// Picks one of three faces. With the plan owned, 0 available gives the grey, disabled wait text,
// and 100 available gives a white, enabled CLAIM. Without the plan the join text shows and the
// button stays enabled, whatever the available number is.
void UIBonus199State::RefreshUI() {
  const Database::GXBonus199& plan = model().Bonus199();
  const int available = plan.AvailableNum();
  const char* text = kJoinText;  // keeps the label's last colour
  bool enabled = true;
  if (plan.HasBonus199() && available <= 0) {
    text = kWaitText;
    enabled = false;
    SetJoinColor(kWaitColor);
  } else if (plan.HasBonus199()) {
    text = kClaimText;
    SetJoinColor(eng::Color::White());
  }
  if (lbJoinClaim) lbJoinClaim->SetText(text);
  if (btnJoin) btnJoin->SetIsEnabled(enabled);
  if (lbAvailable) lbAvailable->SetText(std::to_string(available));
  if (lbTotRemain) lbTotRemain->SetText(std::to_string(plan.TotalRemainNum()));
}

void UIBonus199State::SetJoinColor(const eng::Color& color) {
  // The label is its own button, which tints it by its state: both keep the colour.
  if (lbJoinClaim) lbJoinClaim->color = color;
  if (btnJoin) btnJoin->SetDefaultColor(color);
}

void UIBonus199State::JoinOrClaim() {
  if (model().Bonus199().HasBonus199())
    Claim();
  else
    Join();
}

void UIBonus199State::Join() {
  if (asked_) return;  // a double tap asks the host for one payment
  asked_ = true;
  qJ::BrumblePlatform::Purchase(Bonus199ID);
}

void UIBonus199State::Claim() {
  // The day's gold is collected once: a second tap before the close finds nothing collectable.
  if (!controller().ClaimBonus199()) return;
  UIWeaponState::Play(Database::SoundURI::fx_get_gold);
  WinTopBar::isNextTimeRefresh = false;
  qJ::MainUIManager::Instance().Last("", {});
}

void UIBonus199State::OnPurchaseSuccess(int id) {
  // The id is tested first, so a report for another product returns before TakeGrant is called for
  // it. A grant that cannot be taken adds no plan.
  if (id != Bonus199ID || !qJ::VantorHandler::Instance().TakeGrant(id)) return;
  controller().GrantDailyGoldPlan();
  RefreshUI();
}

}  // namespace mv::ui
