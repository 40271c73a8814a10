/*
 * Offers a paid refill while no free runs remain, along with the time until one recovers.
 * UpdateFreeTrain does the drawing, both from Reset and from the controller's update, and closes
 * the dialog itself as soon as a run is available. Buying passes through TakeThePurchase, then
 * leaves the dialog, and only then asks the controller to pay.
 */
#include "menu/UIFreeTrainState.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIMainPageState.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"

namespace mv::ui {

eng::PageContract UIFreeTrainState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  for (const char* button : {strClose, strBtnBuy}) c.Require<eng::UIBoxCollider>(button);
  for (const char* label : {strTimeRemain, strNumEnergy, strNumGold})
    c.Require<eng::UILabel>(label);
  c.Require(strPlusWait).Require(strOffline);
  return c;
}

void UIFreeTrainState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbNumFreeTrain = LabelAt(strNumEnergy);
  lbNumGold = LabelAt(strNumGold);
  lbTimeRemain = LabelAt(strTimeRemain);
  lbOffline = At(strOffline);
  lbPlusWait = At(strPlusWait);
  InitCloseButton(strClose, [this] { Last(); });
  InitButton(strBtnBuy, [this] { BtnBuyFreeTrain(); });
  // Placed once, the refill button and its caption would keep wherever the dialog's pop had
  // them on their first frame (off the bottom of a 16:9 screen): they follow the screen instead.
  for (const char* path : {strRefill, strRefillDesc})
    if (eng::SceneObject* child = At(path))
      if (auto* anchor = child->GetComponent<eng::UIAnchor>()) anchor->runOnlyOnce = false;
  SetActiveAll(*root, false);
}

void UIFreeTrainState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // The price comes from the prop table; a missing row shows 0.
  const auto* row = Database::PMConfig::PMConfigReader::Instance().prop.FreeTrain();
  SetText(lbNumGold, std::to_string(row ? row->NumCurrency : 0));
  UpdateFreeTrain();
  controller().buyFreeHPUpdate.Assign(GetPanel(), [this] { UpdateFreeTrain(); });
}

void UIFreeTrainState::OnClose() {
  PayingDialog::OnClose();
  // Ends the subscription made in Reset, so updates stop redrawing a closed dialog.
  controller().buyFreeHPUpdate.Clear();
}

void UIFreeTrainState::UpdateFreeTrain() {
  eng::SceneObject* root = GetPanel();
  // An update can arrive while the panel is inactive; returning here keeps it from calling Last on
  // behalf of a dialog that is not showing.
  if (!root || !root->ActiveSelf()) return;
  const Database::GXModel& m = model();
  // The colour tag wraps only the remaining count: 0 of 5 is written as "[ff9292]0[-]/5".
  SetText(lbNumFreeTrain, "[ff9292]" + std::to_string(m.RemainFreeHPNum()) + "[-]/" +
                              std::to_string(m.MaxFreeTrainNum()));
  // With a run in hand there is nothing to wait for or refill, so the dialog leaves before
  // touching the countdown.
  if (m.RemainFreeHPNum() > 0) {
    Last();
    return;
  }
  // The countdown is shown only when server time is synchronised. Otherwise the offline notice
  // takes the place of both the time and its wait text, and the time label is not rewritten.
  const bool online = qJ::BrumblePlatform::IsSynServerTime();
  if (online)
    SetText(lbTimeRemain,
            UIMainPageState::SpecialOffer::FormatRemain(m.FreeHPManager().RemainRecoveryTimeSec()));
  SetActive(lbTimeRemain ? &lbTimeRemain->Owner() : nullptr, online);
  SetActive(lbPlusWait.Get(), online);
  SetActive(lbOffline.Get(), !online);
}

void UIFreeTrainState::BtnBuyFreeTrain() {
  // Without the purchase taken, the tap neither closes the dialog nor reaches the controller.
  if (!TakeThePurchase()) return;
  // Leaving comes before buying, because a failed purchase asks for another dialog and Last must
  // not run after that request.
  Last();
  if (!controller().BuyFreeTrain()) return;  // the controller has asked for the no-currency dialog
  // Reached only after a successful purchase, so a refused one stays silent; a missing sound
  // manager merely drops the effect.
  if (auto* sound = Database::SoundManager::Instance())
    sound->Play(Database::SoundURI::fx_energy_refill);
}

}  // namespace mv::ui
