/*
 * Shows the player's cash, gold and energy above a panel and turns presses on it into panel
 * changes or a rewarded video. OnCreate looks up the widgets and binds the buttons once; Show then
 * fills in the numbers and starts listening for video readiness, and Close stops listening. The
 * numbers are copied from the model only in Refresh, so a change in the model stays unseen until
 * that runs again. Widgets missing from the layout are skipped.
 */
#include "ui/WinTopBar.h"

#include <string>

#include "data/model/GXModel.h"
#include "engine/core/SceneObject.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/MainUIManager.h"
#include "ui/TweenHelper.h"
#include "ui/VideoButtonTint.h"

namespace mv::ui {
namespace {

using qJ::BrumblePlatform;
using qJ::SceneObjectHelper;
using BtnType = SceneObjectHelper::BtnType;

// A missing object gives an empty handle, so lookups can be chained without a check and the users
// of the handle test it instead.
template <class T>
eng::Handle<T> ComponentAt(eng::SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

eng::SceneObject* WinTopBar::Child(const char* path) const { return Owner().FindChild(path); }

void WinTopBar::OnCreate() {
  SingletonBehaviour::OnCreate();
  MvWindow::OnCreate();
  gpVideoAd = Child(strVideoAd);
  if (gpVideoAd) {
    iconAddNum100 = ComponentAt<eng::UISprite>(gpVideoAd->FindChild("icon_add"));
    iconAddNum1 = ComponentAt<eng::UISprite>(gpVideoAd->FindChild("icon_add_1"));
    iconCurrency = ComponentAt<eng::UISprite>(gpVideoAd->FindChild("icon_buck"));
    for (const char* icon : {"icon_buck", "icon_add_1", "icon_add"})
      if (eng::SceneObject* o = gpVideoAd->FindChild(icon))
        TweenHelper::AddStretchScaleTween(*o, 1.0f, 1.2f, 1.0f);
  }
  iconEnergyPlus = Child(strIconEnergyPlus);
  lbNumCash = ComponentAt<eng::UILabel>(Child(strNumCash));
  lbNumGold = ComponentAt<eng::UILabel>(Child(strNumGold));
  lbNumEnergy = ComponentAt<eng::UILabel>(Child(strNumEnergy));

  const struct {
    const char* path;
    void (WinTopBar::*handler)();
    BtnType kind;
  } buttons[] = {{strBack, &WinTopBar::BtnBack, BtnType::Back},
                 {strBtnCash, &WinTopBar::BtnCash, BtnType::Normal},
                 {strBtnGold, &WinTopBar::BtnGold, BtnType::Normal},
                 {strBtnEnergy, &WinTopBar::PressEnergy, BtnType::Normal}};
  // The callbacks hold a handle and test it, so a press that arrives after the bar is gone does
  // nothing.
  eng::Handle<WinTopBar> self = this;
  for (const auto& b : buttons) {
    if (eng::SceneObject* o = Child(b.path)) {
      SceneObjectHelper::AddButtonScript(
          *o,
          [self, handler = b.handler] {
            if (self) (self.Get()->*handler)();
          },
          b.kind);
    }
  }
  if (gpVideoAd) {
    SceneObjectHelper::AddButtonScript(*gpVideoAd, [self] {
      if (self) self->BtnVideoAd();
    });
    // Kept for the tint, which also accepts a null button.
    videoButton = gpVideoAd->GetComponent<eng::UIButton>();
  }
}

// A false isNextTimeRefresh skips the refresh for one Show only: that Show keeps the old numbers
// and sets the flag back to true, so the next one refreshes.
void WinTopBar::Show() {
  MvWindow::Show();
  if (isNextTimeRefresh)
    Refresh();
  else
    isNextTimeRefresh = true;
  if (gpVideoAd) {
    AbsBrumbleGameUIState::SetActiveAll(*gpVideoAd, BrumblePlatform::isSupportVideoAd());
    // Runs after SetActiveAll, so its choice between the two amount icons is applied last.
    SetVantorAdReady();
    SubscribeVideoReady();
  }
}

void WinTopBar::Close() {
  MvWindow::Close();
  UnsubscribeVideoReady();
}

void WinTopBar::SubscribeVideoReady() {
  if (!BrumblePlatform::isSupportVideoAd()) return;
  UnsubscribeVideoReady();  // a second Show keeps one subscription
  eng::Handle<WinTopBar> self = this;
  videoReadySubscription_ = qJ::VantorHandler::Instance().onVideoAdReady.Add(this, [self] {
    if (self) self->SetVantorAdReady();
  });
}

void WinTopBar::UnsubscribeVideoReady() {
  // Zero means not subscribed, so Close may run without a Show before it.
  if (videoReadySubscription_ == 0) return;
  // The handler may be gone already; the id is cleared either way.
  if (qJ::VantorHandler* handler = qJ::VantorHandler::Existing())
    handler->onVideoAdReady.Remove(videoReadySubscription_);
  videoReadySubscription_ = 0;
}

// With 3 energy of at most 5 the label reads "3/5" and the plus icon shows; at full energy the
// icon is hidden.
void WinTopBar::Refresh() {
  Database::GXModel& model = *Database::GXController::Instance().model;
  if (lbNumCash) lbNumCash->SetText(std::to_string(model.Cash()));
  if (lbNumGold) lbNumGold->SetText(std::to_string(model.Gold()));
  if (lbNumEnergy)
    lbNumEnergy->SetText(std::to_string(model.Energy()) + "/" +
                         std::to_string(model.EnergyManager().MaxNum()));
  if (iconEnergyPlus) iconEnergyPlus->SetActive(!model.IsEnergyFull());
}

// Runs on Show and again whenever the handler reports a video ready. Any type other than
// "TYPE_BUCK" gets the gems icon and icon_add_1.
void WinTopBar::SetVantorAdReady() {
  if (!gpVideoAd || !BrumblePlatform::isSupportVideoAd()) return;
  VideoButtonTint::Apply(*gpVideoAd, videoButton.Get(), BrumblePlatform::IsVideoAdsReady());
  const bool buck =
      Database::GXController::Instance().model->VantorAd().GetTodayGoldOrBuck() == "TYPE_BUCK";
  if (iconAddNum100) iconAddNum100->Owner().SetActive(buck);
  if (iconAddNum1) iconAddNum1->Owner().SetActive(!buck);
  if (iconCurrency) iconCurrency->SetSpriteName(buck ? "bucks_icon_s" : "gems_icon_s");
}

void WinTopBar::BtnBack() {
  if (canPress) qJ::MainUIManager::OfLoadedScene().Last();
}

void WinTopBar::BtnCash() {
  if (canPress) qJ::MainUIManager::OfLoadedScene().Next("currencyspanel", {std::string("cash")});
}

void WinTopBar::BtnGold() {
  if (canPress) qJ::MainUIManager::OfLoadedScene().Next("currencyspanel", {std::string("gold")});
}

// Full energy ignores the press, matching the plus icon that Refresh hides.
void WinTopBar::PressEnergy() {
  if (!canPress || Database::GXController::Instance().model->IsEnergyFull()) return;
  qJ::MainUIManager::OfLoadedScene().Next("energypanel");
}

void WinTopBar::BtnVideoAd() {
  if (!canPress) return;
  // Asked again at the press, since the tint only reflects the last update.
  if (!BrumblePlatform::IsVideoAdsReady()) {
    BrumblePlatform::ShowToast(kNoVideoToast);
    return;
  }
  Database::GXController::Instance().ShowVantorAd(
      Database::GXController::Instance().model->VantorAd().GetTodayGoldOrBuck());
}

}  // namespace mv::ui
