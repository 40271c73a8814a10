#include "menu/UISpecialOfferState.h"

#include <algorithm>
#include <cctype>

#include "data/model/GXModel.h"
#include "data/model/ModelClock.h"
#include "data/tables/LTOfferBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "framework/routine/Handler.h"
#include "menu/UIMainPageState.h"
#include "menu/WeaponPageKit.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

using Database::ModelClock;
using qJ::MainUIManager;

constexpr std::int64_t kSecondsPerHour = 3600;

std::string Trimmed(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), blank);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

UISpecialOfferState::UISpecialOfferState(std::string key, bool hasTopBar)
    : AbsDialogState(std::move(key), hasTopBar) {
  bean = Database::PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean();
  durationSec = bean ? static_cast<std::int64_t>(bean->DurationHour) * kSecondsPerHour : 0;
  // The callback belongs to the dialog's root: it goes with the menu scene, and the controller
  // grants the reports that come after.
  owner_ = GetPanel();
  if (owner_)
    qJ::VantorHandler::Instance().onSpecialOfferSuccess.Assign(
        owner_, [this](int id) { OnPurchaseSuccess(id); });
}

eng::PageContract UISpecialOfferState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClose).Require<eng::UIBoxCollider>(kBuy);
  c.Require<eng::UILabel>(kTimeLeft).Require<eng::UILabel>(kGunName).Require<eng::UILabel>(
      kNumGold);
  c.Require<eng::UIWidget>(kBack);
  return c;
}

void UISpecialOfferState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbTimeLeft = WeaponPageKit::LabelAt(*root, kTimeLeft);
  lbGunName = WeaponPageKit::LabelAt(*root, kGunName);
  lbNumGold = WeaponPageKit::LabelAt(*root, kNumGold);
  InitCloseButton(kClose, [this] { BtnClose(); });
  InitButton(
      kBuy, [this] { BtnBuy(); }, BtnType::Normal);
  if (eng::SceneObject* back = root->FindChild(kBack)) {
    auto& box = back->GetOrAddComponent<eng::UIBoxCollider>();
    box.FitToWidget();
  }
  if (bean) {
    const auto* weapon =
        Database::PMConfig::PMConfigReader::Instance().weapon.GetWeapon(Trimmed(bean->Reward2));
    if (lbGunName && weapon) lbGunName->SetText(WeaponPageKit::Upper(weapon->Name));
    if (lbNumGold) lbNumGold->SetText(std::to_string(bean->NumReward3));
  } else {
    eng::Log::Error("Excel/#LTOffer: no row 'LTO_1': the offer shows nothing to buy");
  }
  SetActiveAll(*root, false);
}

void UISpecialOfferState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  asked_ = false;
  UpdateRemainTime();
  Database::GXModel& m = model();
  const int step = m.TutorialStep();
  if (const auto* row = Database::PMConfig::PMConfigReader::Instance().tutorial.GetBean(step)) {
    std::string event = row->Event;
    std::transform(event.begin(), event.end(), event.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (event == "sale") m.SetTutorialStep(step + 1);
  }
  qJ::SkarrowLogger::Instance().LimitedOffer_Open();
}

void UISpecialOfferState::OnShow(const qJ::UIMessages& messages) {
  controller().specialOfferUpdate.Assign(owner_, [this] { UpdateRemainTime(); });
  AbsDialogState::OnShow(messages);
}

void UISpecialOfferState::OnClose() {
  controller().specialOfferUpdate.Clear();
  AbsDialogState::OnClose();
}

std::int64_t UISpecialOfferState::RemainSeconds() const {
  const std::int64_t start = model().LtoStartTimeTicks();
  const std::int64_t left = durationSec * ModelClock::kTicksPerSecond + start -
                            UIMainPageState::SpecialOffer::DeviceUtcTicks();
  return left / ModelClock::kTicksPerSecond;
}

void UISpecialOfferState::UpdateRemainTime() {
  if (model().LtoStartTimeTicks() <= 0) return;  // never started, or bought
  const std::int64_t left = RemainSeconds();
  if (left <= 0) {
    CloseIfCurrent();
    return;
  }
  if (lbTimeLeft) lbTimeLeft->SetText(UIMainPageState::SpecialOffer::FormatRemain(left));
}

void UISpecialOfferState::BtnBuy() {
  // One request a showing, and none for an offer that is over or bought: a double tap must not
  // put two payments before the player.
  if (asked_ || !model().IsLtoOpen()) return;
  asked_ = true;
  qJ::BrumblePlatform::Purchase(SPECIAL_ID);
}

void UISpecialOfferState::OnPurchaseSuccess(int id) {
  if (id != SPECIAL_ID || !qJ::VantorHandler::Instance().TakeGrant(id)) return;
  controller().GrantOffer();
  // The report may come after the player has left the offer: it is paid all the same, but the
  // menu moves back only from the offer itself.
  CloseIfCurrent();
}

void UISpecialOfferState::CloseIfCurrent() {
  MainUIManager& menus = MainUIManager::Instance();
  if (menus.CurrentStateKey() != kKey) return;
  if (IsAvailable()) {
    BtnClose();
    return;
  }
  // Still opening (an offer found over at its opening): close once the opening is done.
  qJ::Handler::Instance().ExecNextFrame([] {
    MainUIManager& manager = MainUIManager::Instance();
    if (manager.CurrentStateKey() != kKey) return;
    if (auto* offer = dynamic_cast<UISpecialOfferState*>(manager.GetState(kKey))) offer->BtnClose();
  });
}

void UISpecialOfferState::BtnClose() {
  MainUIManager::Instance().Last("", {});
  if (model().OneShot().IsOpenBonus199Lto()) return;
  qJ::Handler::Instance().ExecDelay(kBonus199Delay, [] {
    // Only over the main page, and the once-only flag is spent only when the plan does show.
    if (model().OneShot().IsOpenBonus199Lto()) return;
    MainUIManager& manager = MainUIManager::Instance();
    if (manager.CurrentStateKey() != MainUIManager::UI_MAIN_PAGE) return;
    model().OneShot().SetIsOpenBonus199Lto(true);
    UIMainPageState::isAutoOpenBonus199 = true;
    manager.Next(MainUIManager::UI_BONUS_199);
  });
}

}  // namespace mv::ui
