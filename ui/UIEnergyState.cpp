/*
 * Keeps the energy dialog in step with the model while it is open and passes its purchases to the
 * controller. Prepare looks up the page's parts once and leaves the page hidden; Reset then fills
 * in prices, amounts and offers for an opening and hooks UpdateEnergy to the controller's updates.
 * OnShow adds the video-ready subscription, and OnClose undoes both hooks. The three offer buttons
 * share one order: take the purchase, leave the dialog, then call the controller.
 */
#include "ui/UIEnergyState.h"

#include <cstdio>

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/PMConfigReader.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"
#include "ui/TweenHelper.h"
#include "ui/VideoButtonTint.h"

namespace mv::ui {
namespace {

using Database::PMConfig::PMConfigReader;
using qJ::BrumblePlatform;

// A missing table row prices at 0, so the label still gets a number and no null row is read.
int PriceOf(const Database::PMConfig::PropBean* row) { return row ? row->NumCurrency : 0; }

}  // namespace

eng::PageContract UIEnergyState::Contract() {
  eng::PageContract c("UIPage/energypanel");
  c.Require<eng::UIPanel>("");
  for (const char* button : {strClose, strBtnRefillEnergy, strBtnDoubleEnergy, strVideoAd})
    c.Require<eng::UIBoxCollider>(button);
  for (const char* label : {strTimeRemain, strNumEnergy, strNumGold, strDoubleNumGold})
    c.Require<eng::UILabel>(label);
  c.Require<eng::UIAnchor>(strRefill).Require<eng::UIAnchor>(strRefillDesc);
  c.Require(strDoubleDesc).Require(std::string(strVideoAd) + "/icon_energy");
  c.Require(std::string(strVideoAd) + "/icon_add");
  return c;
}

// The width 02 is a minimum, not a limit: 125 seconds give "02 M 05 S" and 6000 give "100 M 00 S".
std::string UIEnergyState::FormatRemain(int seconds) {
  // The largest int makes 8 digits of minutes, so 32 bytes hold the whole text.
  char text[32];
  std::snprintf(text, sizeof text, "%02d M %02d S", seconds / 60, seconds % 60);
  return text;
}

void UIEnergyState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbNumEnergy = LabelAt(strNumEnergy);
  lbRefillNumGold = LabelAt(strNumGold);
  lbDoubleNumGold = LabelAt(strDoubleNumGold);
  lbTimeRemain = LabelAt(strTimeRemain);
  doubleEnergyBtn = At(strDoubleEnergy);
  doubleEnergyDesc = At(strDoubleDesc);
  gpVideoAd = At(strVideoAd);
  if (gpVideoAd) {
    // The handle stays null if InitButton returns something other than a UIButton;
    // SetVantorAdReady passes on whatever is held here.
    videoButton = dynamic_cast<eng::UIButton*>(InitButton(strVideoAd, [this] { BtnVideoAd(); }));
    for (const char* icon : {"icon_energy", "icon_add"})
      if (eng::SceneObject* child = gpVideoAd->FindChild(icon))
        TweenHelper::AddScaleTween(*child, 1.0f, 1.2f, 1.0f);
  }
  const auto anchor = [this](const char* path) -> eng::Handle<eng::UIAnchor> {
    eng::SceneObject* child = At(path);
    auto* a = child ? child->GetComponent<eng::UIAnchor>() : nullptr;
    if (a) {
      a->runOnlyOnce = false;  // it follows the offset this dialog gives it
      a->SetEnabled(true);
    }
    return a;
  };
  refillEnergyBtn = anchor(strRefill);
  refillEnergyDesc = anchor(strRefillDesc);
  // The laid-out offsets must be read before UpdateUI first moves the anchors; read later, they
  // could record the centred 0.5 as the origin.
  if (refillEnergyBtn) originPosBtn = refillEnergyBtn->relativeOffset;
  if (refillEnergyDesc) originPosDesc = refillEnergyDesc->relativeOffset;
  SetText(lbDoubleNumGold, std::to_string(PriceOf(PMConfigReader::Instance().prop.DoubleEnergy())));
  InitCloseButton(strClose, [this] { Last(); });
  InitButton(strBtnRefillEnergy, [this] { BtnBuyEnergy(); });
  InitButton(strBtnDoubleEnergy, [this] { BtnDoubleEnergy(); });
  // UpdateEnergy returns early while the root is inactive, so a page that is only prepared never
  // closes itself.
  SetActiveAll(*root, false);
}

void UIEnergyState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  // The refill price is read again at each Reset, while the double-energy price is set once in
  // Prepare.
  SetText(lbRefillNumGold, std::to_string(PriceOf(PMConfigReader::Instance().prop.Energy())));
  UpdateEnergy();
  controller().energyWinUpdate.Assign(GetPanel(), [this] { UpdateEnergy(); });
  UpdateUI();
  if (gpVideoAd) {
    // The offer needs both a host that supports video ads and a model that still allows the energy
    // ad. Whether a video is ready right now changes only the tint, not the visibility.
    SetActiveAll(*gpVideoAd,
                 BrumblePlatform::isSupportVideoAd() && model().VantorAd().CanWatchEnergyAd());
    SetVantorAdReady();
  }
}

void UIEnergyState::OnShow(const qJ::UIMessages& messages) {
  PayingDialog::OnShow(messages);
  if (!gpVideoAd) return;
  qJ::VantorHandler& handler = qJ::VantorHandler::Instance();
  // Dropping the earlier id first keeps a single subscription even if OnShow runs twice without an
  // OnClose between.
  handler.onVideoAdReady.Remove(videoReadyId_);
  videoReadyId_ = handler.onVideoAdReady.Add(GetPanel(), [this] { SetVantorAdReady(); });
}

void UIEnergyState::OnClose() {
  PayingDialog::OnClose();
  controller().energyWinUpdate.Clear();
  // Existing can give null, and then there is no handler left to unsubscribe from; the id is reset
  // either way.
  if (auto* handler = qJ::VantorHandler::Existing()) handler->onVideoAdReady.Remove(videoReadyId_);
  videoReadyId_ = 0;
}

void UIEnergyState::UpdateEnergy() {
  eng::SceneObject* root = GetPanel();
  if (!root || !root->ActiveSelf()) return;
  Database::GXModel& m = model();
  // With 3 units of 10 the text is "[ff9292]3[-]/10", so the colour code encloses just the current
  // amount.
  SetText(lbNumEnergy, "[ff9292]" + std::to_string(m.Energy()) + "[-]/" +
                           std::to_string(m.EnergyManager().MaxNum()));
  // The amount is written before this test, so it is already up to date when a full store closes
  // the dialog; the countdown is left as it was.
  if (m.IsEnergyFull()) {
    Last();
    return;
  }
  SetText(lbTimeRemain, FormatRemain(m.EnergyManager().RemainRecoveryTimeSec()));
}

void UIEnergyState::UpdateUI() {
  if (!doubleEnergyBtn || !doubleEnergyDesc) return;
  const bool owned = model().Props().IsDoubleEnergy();
  SetActiveAll(*doubleEnergyBtn, !owned);
  SetActiveAll(*doubleEnergyDesc, !owned);
  // Works from the stored origin and not the current offset, so repeated calls don't drift. An
  // origin of (0.3, 0.2) becomes (0.5, 0.2) once double energy is owned, and goes back to (0.3,
  // 0.2) otherwise.
  const auto place = [owned](const eng::Handle<eng::UIAnchor>& a, const eng::Vector2& origin) {
    if (a) a->relativeOffset = owned ? eng::Vector2{0.5f, origin.y} : origin;
  };
  place(refillEnergyBtn, originPosBtn);
  place(refillEnergyDesc, originPosDesc);
}

void UIEnergyState::BtnBuyEnergy() {
  if (!TakeThePurchase()) return;
  // Leaves before paying: a failed payment opens the no-currency dialog, and a later Last would
  // step back from that one instead of this one.
  Last();
  if (!controller().BuyEnergy()) return;  // the controller has asked for the no-currency dialog
  if (auto* sound = Database::SoundManager::Instance())
    sound->Play(Database::SoundURI::fx_energy_refill);
}

void UIEnergyState::BtnDoubleEnergy() {
  if (!TakeThePurchase()) return;
  Last();
  const Database::PMConfig::PropBean* row = PMConfigReader::Instance().prop.DoubleEnergy();
  // Checked after Last, so the dialog closes even when the row is missing or the item is already
  // owned, and nothing is charged.
  if (!row || model().Props().IsDoubleEnergy()) return;
  if (controller().BuyProps(*row)) UpdateUI();
}

void UIEnergyState::BtnVideoAd() {
  // Tested before TakeThePurchase, so a press without a video shows the toast, keeps the dialog
  // open and does not use up the purchase.
  if (!BrumblePlatform::IsVideoAdsReady() || !model().VantorAd().CanWatchEnergyAd()) {
    BrumblePlatform::ShowToast(kNoVideoToast);
    return;
  }
  if (!TakeThePurchase()) return;
  Last();
  controller().ShowVantorAd(Database::GXVantorAd::TYPE_ENERGY);
}

void UIEnergyState::SetVantorAdReady() {
  if (!gpVideoAd || !model().VantorAd().CanWatchEnergyAd()) return;
  VideoButtonTint::Apply(*gpVideoAd, videoButton.Get(), BrumblePlatform::IsVideoAdsReady());
}

}  // namespace mv::ui
