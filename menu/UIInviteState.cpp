/*
 * Shares the store page and redeems a typed invite code for gold. Prepare looks up the widgets and
 * wires the buttons, Reset shows the player's own code and empties the field, and Submit takes the
 * typed text through the limit check, the invite model and the payout. A widget that was not found
 * leaves its handle empty, so the methods test handles before use.
 */
#include "menu/UIInviteState.h"

#include "data/model/GXInvite.h"
#include "data/model/GXModel.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

using qJ::BrumblePlatform;

// Cuts spaces, tabs and line ends at both ends only, so " AB 12\n" becomes "AB 12". Text made of
// blanks alone returns early as empty, because substr would throw if it started at npos.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Read from the config on each call, so the amount on the label and the amount paid have one
// source.
int InviteGold() {
  return Database::PMConfig::PMConfigReader::Instance().exGlobal.InviteFriendGold();
}

}  // namespace

eng::PageContract UIInviteState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("")
      .Require<eng::UIBoxCollider>(kClose)
      .Require<eng::UIBoxCollider>(kShare)
      .Require<eng::UIBoxCollider>(kRedeem);
  c.Require<eng::UIInput>(kInput).Require<eng::UILabel>("input_code/lb_text");
  c.Require<eng::UILabel>("lb_gold_num").Require<eng::UILabel>("lb_your_code");
  return c;
}

const char* UIInviteState::StorePage() { return GAME_STORE_PAGE; }

std::string UIInviteState::LimitToast() {
  return "You have reached the redeem limit of " +
         std::to_string(Database::GXInvite::MAX_REDEEM_NUM) + " codes. Thanks for your support!";
}

void UIInviteState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  if (eng::SceneObject* field = root->FindChild(kInput)) {
    input = field->GetComponent<eng::UIInput>();
    // The listener reports both gaining and losing the selection; only gaining it is logged.
    eng::UIEventListener::Get(*field).onSelect.Add([](eng::SceneObject&, bool selected) {
      if (selected) qJ::SkarrowLogger::Instance().QN_Input();
    });
  }
  lbInput = WeaponPageKit::LabelAt(*root, "input_code/lb_text");
  lbYourCode = WeaponPageKit::LabelAt(*root, "lb_your_code");
  lbGoldNum = WeaponPageKit::LabelAt(*root, "lb_gold_num");
  if (lbGoldNum) lbGoldNum->SetText(std::to_string(InviteGold()));
  InitCloseButton(
      kClose, [] { qJ::MainUIManager::Instance().Last("", {}); }, BtnType::Normal);
  InitButton(
      kShare, [this] { BtnShareText(); }, BtnType::Normal);
  InitButton(
      kRedeem, [this] { Submit(); }, BtnType::Normal);
  SetActiveAll(*root, false);
}

void UIInviteState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  if (lbYourCode) lbYourCode->SetText("[00ff00]" + model().Invite().InviteCode());
  if (input) input->SetValue("");
  model().Invite().SetHasOpenInvite(true);
  qJ::SkarrowLogger::Instance().QN_Open();
}

void UIInviteState::BtnShareText() {
  BrumblePlatform::ShareText(StorePage());
  qJ::SkarrowLogger::Instance().QN_Share();
}

void UIInviteState::Submit() {
  qJ::SkarrowLogger::Instance().QN_Redeem();
  // A field that was not found counts as empty text and goes on to Redeem like other input.
  const std::string text = Trimmed(input ? input->Value() : std::string());
  Database::GXInvite& invite = model().Invite();
  // Tested before Redeem so that a player at the limit is told about the limit and not that the
  // code is invalid.
  if (invite.IsRedeemLimitReached()) {
    BrumblePlatform::ShowToast(LimitToast());
    return;
  }
  // The model records the code as it pays, so a second tap finds it redeemed and pays nothing.
  if (!invite.Redeem(text, [] { controller().ChangeGold(InviteGold()); })) {
    // Each refusal by Redeem ends in this one message. The dialog stays open and the field keeps
    // its text, so the player can correct it.
    BrumblePlatform::ShowToast(kInvalidToast);
    return;
  }
  BrumblePlatform::HideAds();
  BrumblePlatform::HideFeatureview();
  BrumblePlatform::FlushMainPageAdTime();
  UIWeaponState::Play(Database::SoundURI::fx_get_gold);
  qJ::MainUIManager::Instance().Last("", {});
  qJ::SkarrowLogger::Instance().QN_RedeemOK();
}

}  // namespace mv::ui
