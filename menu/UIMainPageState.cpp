/*
 * Runs the main page: Prepare finds the widgets and wires the buttons, Reset sets dots, entrances
 * and ads from the model, and OnShow hooks the offer's countdown to a controller slot that OnClose
 * empties. SpecialOffer keeps the entrance of the limited-time offer and works out the time left
 * from the model's start tick and the device clock. Two pop-ups may open by themselves after a
 * delay, a stored video reward and the gold plan, and both check again when the delay is over.
 * Prepare has to come first, since it sets the owner and the handles the other steps use.
 */
#include "menu/UIMainPageState.h"

#include <cmath>
#include <cstdio>

#include "data/model/GXModel.h"
#include "data/model/GXVantorAd.h"
#include "data/model/ModelClock.h"
#include "data/tables/LTOfferBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "framework/routine/Handler.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

using Database::ModelClock;
using qJ::BrumblePlatform;
using qJ::MainUIManager;

constexpr std::int64_t kSecondsPerHour = 3600;

void Open(const char* key, const qJ::UIMessages& messages = {}) {
  MainUIManager::Instance().Next(key, messages);
}

void SetActive(eng::Handle<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// --- the offer's entrance ---

std::int64_t UIMainPageState::SpecialOffer::DeviceUtcTicks() {
  // Seconds become ticks before the floor, so fractions of a second survive: 2.5 s adds 25,000,000
  // ticks of 100 ns to the epoch offset.
  const double utc = eng::World::Current()->Clock().UtcNow();
  return ModelClock::kEpochTicks + static_cast<std::int64_t>(std::floor(
                                       utc * static_cast<double>(ModelClock::kTicksPerSecond)));
}

void UIMainPageState::SpecialOffer::Bind(eng::SceneObject* group) {
  gpLto = group;
  bean = Database::PMConfig::PMConfigReader::Instance().ltOffer.GetLtoBean();
  // Hours are widened to 64 bits before the product: 48 hours give 172,800 s. With no offer row
  // the duration is 0, so UpdateRemainTime finds no time left and hides the entrance.
  durationSec = bean ? static_cast<std::int64_t>(bean->DurationHour) * kSecondsPerHour : 0;
  if (!group) return;
  eng::SceneObject* time = group->FindChild("main_lto_time");
  lbRemainTime = time ? time->GetComponent<eng::UILabel>() : nullptr;
  // Both objects open the offer. The callbacks hold this SpecialOffer's address, so it must
  // neither move nor die while the buttons can be tapped.
  for (const char* button : {"main_lto_saleitem_di", "main_lto_saleitem"})
    if (eng::SceneObject* o = group->FindChild(button))
      qJ::SceneObjectHelper::AddButtonScript(*o, [this] { BtnLTO(); });
  if (eng::SceneObject* item = group->FindChild("main_lto_saleitem"))
    TweenHelper::AddScaleTween(*item, 1.0f, 1.05f, 1.0f);
}

// Follows the model alone. Reset calls UpdateRemainTime right after it, which may hide the
// entrance again by the device clock; the other way round, a group just hidden could be shown once
// more.
void UIMainPageState::SpecialOffer::SetEntrance() {
  if (gpLto)
    AbsBrumbleGameUIState::SetActiveAll(*gpLto, AbsBrumbleGameUIState::model().IsLtoOpen());
}

std::string UIMainPageState::SpecialOffer::FormatRemain(std::int64_t seconds) {
  // Hours do not roll over into days: 93,784 s gives 26 hours, 1563 % 60 = 3 minutes and 4
  // seconds, so "26 H 03 M 04 S".
  char text[48];
  std::snprintf(text, sizeof text, "%02lld H %02lld M %02lld S",
                static_cast<long long>(seconds / kSecondsPerHour),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

void UIMainPageState::SpecialOffer::UpdateRemainTime() {
  const std::int64_t start = AbsBrumbleGameUIState::model().LtoStartTimeTicks();
  const std::int64_t now = DeviceUtcTicks();
  if (start > 0 && now >= start) {
    // The division drops the fraction, so the last part-second counts as over: with 0.5 s left the
    // result is 0 and the entrance hides instead of showing a row of zeros.
    const std::int64_t remainSec =
        (start + durationSec * ModelClock::kTicksPerSecond - now) / ModelClock::kTicksPerSecond;
    if (remainSec > 0) {
      if (lbRemainTime) lbRemainTime->SetText(FormatRemain(remainSec));
      return;
    }
  }
  Hide();
}

void UIMainPageState::SpecialOffer::BtnLTO() {
  // The model is asked again at the tap, because the entrance may still be on screen when the
  // offer has ended.
  if (AbsBrumbleGameUIState::model().IsLtoOpen()) Open(MainUIManager::UI_SPECIAL_OFFER);
}

void UIMainPageState::SpecialOffer::Hide() {
  if (gpLto) AbsBrumbleGameUIState::SetActiveAll(*gpLto, false);
}

// --- the page ---

UIMainPageState::UIMainPageState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

eng::PageContract UIMainPageState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  for (const char* button :
       {strPlay, strWeapon, strStore, strSpin, strBonus199, strInvite, strDailyEvent})
    c.Require<eng::UIBoxCollider>(button);
  for (const char* dot : {"main_rewardpanel/red_point", "main_skinpanel/red_point",
                          "main_upgradepanel/red_point", "daily_event/dot_new",
                          "invite_friends/red_dot", "199bonus/dot_new", "setting_edit_ui_back"})
    c.Require(dot);
  c.Require<eng::UILabel>("main_lto/main_lto_time");
  c.Require<eng::UIBoxCollider>("main_lto/main_lto_saleitem")
      .Require<eng::UIBoxCollider>("main_lto/main_lto_saleitem_di");
  return c;
}

void UIMainPageState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SetActiveAll(*root, false);
  // OnShow hands this to the controller's slot as the owner of the countdown callback.
  owner_ = root;
  spOffer.Bind(root->FindChild(strLto));
  spinRedDot = root->FindChild("main_rewardpanel/red_point");
  storeRedDot = root->FindChild("main_skinpanel/red_point");
  weaponRedDot = root->FindChild("main_upgradepanel/red_point");
  dailyEventRedDot = root->FindChild("daily_event/dot_new");
  inviteNew = root->FindChild("invite_friends/red_dot");
  bg = root->FindChild("setting_edit_ui_back");
  bonus199Entrance = root->FindChild(strBonus199);
  bonus199DotNew = root->FindChild("199bonus/dot_new");
  InitButton(strPlay, [this] { BtnPlay(); });
  InitButton(strWeapon, [this] { BtnWeapon(); });
  InitButton(strStore, [this] { BtnStore(); });
  InitButton(strSpin, [this] { BtnSpin(); });
  InitButton(strBonus199, [this] { Btn199Bonus(); });
  InitButton(strInvite, [this] { BtnInviteFriends(); });
  InitButton(strDailyEvent, [this] { BtnDailyEvent(); });
  if (eng::SceneObject* play = root->FindChild("main_battlepanel"))
    TweenHelper::AddScaleTween(*play, 1.0f, 1.05f, 1.0f);
  if (bonus199Entrance) TweenHelper::AddScaleTween(*bonus199Entrance, 1.0f, 1.03f, 2.5f);
}

void UIMainPageState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  spOffer.SetEntrance();
  spOffer.UpdateRemainTime();
  Database::GXModel& m = model();
  SetActive(dailyEventRedDot, !m.DailyEvent().IsTodayCompleted());
  // Spin and store dots follow what is left of the free spins and free HP; at 0 the dot goes off.
  SetActive(spinRedDot, m.FreeSpinManager().RemainNum() > 0);
  SetActive(storeRedDot, m.FreeHPManager().RemainNum() > 0);
  SetActive(weaponRedDot, m.Weapon().HasUnCheck());
  SetActive(inviteNew, !m.Invite().HasOpenInvite());
  SetActive(bg, !BrumblePlatform::IsGoodPhone());
  // The plan's dot lies inside this group, so its own state is set after the group's and has the
  // last word.
  if (bonus199Entrance) SetActiveAll(*bonus199Entrance, m.Bonus199().HasEntrance());
  SetActive(bonus199DotNew, m.Bonus199().HasNew());
  BrumblePlatform::HideFeatureview();
  BrumblePlatform::ShowMainPageAds();
  // A video watched in the play scene has no dialog there: its reward waits, stored, and is
  // offered on the first arrival here.
  if (!pendingVideoOffered_ && !m.VantorAd().LastRewardType().empty())
    qJ::Handler::Instance().ExecDelay(kPendingVideoDelay, [] {
      // Read again after the delay: the reward may have been taken in the meantime, and then
      // nothing opens.
      const std::string type = model().VantorAd().LastRewardType();
      if (!type.empty()) MainUIManager::Instance().Next(MainUIManager::UI_VIDEO_REWARD, {type});
    });
  // Set even when no reward was waiting, so only the first Reset of this page object looks for
  // one.
  pendingVideoOffered_ = true;
}

void UIMainPageState::OnShow(const qJ::UIMessages& messages) {
  AbsPanelState::OnShow(messages);
  // Reset has already written the time once; from here the controller's calls keep it running
  // until OnClose clears the slot.
  controller().mainPageSpecialOfferUpdate.Assign(owner_, [this] { spOffer.UpdateRemainTime(); });
}

void UIMainPageState::OnClose() {
  AbsPanelState::OnClose();
  controller().mainPageSpecialOfferUpdate.Clear();
}

void UIMainPageState::AutoShowBonus199(bool isShowTutor) {
  Database::GXModel& m = model();
  // With UnlockLevelNum at 2 the plan stays shut, at 3 it may pop. UISpecialOfferState sets the
  // same static flag when it opens the plan itself, which keeps this path from popping it a second
  // time.
  if (isAutoOpenBonus199 || isShowTutor || !m.Bonus199().HasEntrance() || m.UnlockLevelNum() <= 2 ||
      !m.Bonus199().IsNeedPopUp())
    return;
  qJ::Handler::Instance().ExecDelay(kBonus199Delay, [] {
    // The player may have moved on during the delay. The flag is set only past this test, so
    // leaving early does not use up the run's automatic pop.
    if (MainUIManager::Instance().CurrentStateKey() != MainUIManager::UI_MAIN_PAGE) return;
    isAutoOpenBonus199 = true;
    // Reset put the main page's ads up; they are taken down before the plan opens.
    BrumblePlatform::HideAds();
    BrumblePlatform::FlushMainPageAdTime();
    Open(MainUIManager::UI_BONUS_199);
  });
}

void UIMainPageState::BtnPlay() {
  qJ::SkarrowLogger::Instance().CoreFunction("Play");
  Open(MainUIManager::UI_CHOOSE_LEVEL);
}

void UIMainPageState::GoWeapon() {
  qJ::SkarrowLogger::Instance().CoreFunction("Weapon");
  // The message here is a bool, while UINewWeaponState sends a WeaponBean to the same screen, so
  // the receiver has to handle both types.
  Open(MainUIManager::UI_WEAPON, {false});
}

void UIMainPageState::GoStore() {
  qJ::SkarrowLogger::Instance().CoreFunction("Store");
  Open(MainUIManager::UI_STORE);
}

void UIMainPageState::BtnSpin() {
  qJ::SkarrowLogger::Instance().CoreFunction("Spin");
  Open(MainUIManager::UI_SPIN);
}

void UIMainPageState::Btn199Bonus() {
  // Stricter than the daily event: the server time must be in sync as well as the network up, and
  // either one missing ends in the toast.
  if (!BrumblePlatform::IsNetworkOk() || !BrumblePlatform::IsSynServerTime()) {
    BrumblePlatform::ShowToast(kOfflineToast);
    return;
  }
  Open(MainUIManager::UI_BONUS_199);
}

void UIMainPageState::BtnInviteFriends() { Open(MainUIManager::UI_INVITE); }

void UIMainPageState::BtnDailyEvent() {
  // Called on every tap, even one that then ends at the network test.
  BrumblePlatform::GetTime();
  if (!BrumblePlatform::IsNetworkOk()) {
    BrumblePlatform::ShowToast(kNoNetworkToast);
    return;
  }
  Open(MainUIManager::UI_DAILY_EVENT);
}

}  // namespace mv::ui
