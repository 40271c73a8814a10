/*
 * Shows the daily event in one of two faces: the current reward with a Go button, or, once today's
 * event is completed, the next reward with a countdown. Reset subscribes to the controller's
 * update and draws everything; each update then runs Refresh, which rewrites the countdown and
 * redraws the rest only when the event itself has changed. OnClose ends the subscription. Go
 * leaves the menu through a fade into the loading scene.
 */
#include "menu/UIDailyEventState.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/model/GXDailyEvent.h"
#include "data/model/GXModel.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "flow/TransitionManager.h"
#include "framework/scene/MenuEntry.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "framework/time/TimeHelper.h"
#include "menu/WeaponPageKit.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

// The position is the reward type, so the order here must match iconReward in Prepare: 0 gold, 1
// bucks, 2 energy.
constexpr const char* kPictures[] = {"spinreward_reward_gold", "spinreward_reward_bucks",
                                     "spinreward_reward_energy"};  // by reward type

void Show(const eng::Handle<eng::SceneObject>& object, bool on) {
  if (object) AbsDialogState::SetActiveAll(*object.Get(), on);
}

// Labels are components, so hiding one means switching the scene object that owns it.
template <class C>
void ShowOwner(const eng::Handle<C>& part, bool on) {
  if (part) AbsDialogState::SetActiveAll(part->Owner(), on);
}

}  // namespace

eng::PageContract UIDailyEventState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kGo).Require<eng::UIBoxCollider>(kClose);
  c.Require<eng::UILabel>("lb_next_event_coming")
      .Require<eng::UILabel>("lb_desc")
      .Require<eng::UILabel>("lb_time_left")
      .Require<eng::UILabel>("lb_reward_num");
  for (const char* picture : kPictures) c.Require(picture);
  return c;
}

std::string UIDailyEventState::TimeLeft(int elapsed) {
  // After 3661 elapsed seconds, 82739 remain, which reads 22:58:59. At 0 elapsed the text is
  // 24:00:00, and the clamp holds it at 00:00:00 if elapsed passes a full day.
  const int s = std::max(0, kSecondsPerDay - elapsed);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 - (s / 3600) * 60, s % 60);
  return text;
}

void UIDailyEventState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  owner_ = root;
  iconGold = root->FindChild(kPictures[0]);
  iconCash = root->FindChild(kPictures[1]);
  iconEnergy = root->FindChild(kPictures[2]);
  iconReward = {iconGold, iconCash, iconEnergy};
  lbNextEvent = WeaponPageKit::LabelAt(*root, "lb_next_event_coming");
  lbDesc = WeaponPageKit::LabelAt(*root, "lb_desc");
  lbTimeLeft = WeaponPageKit::LabelAt(*root, "lb_time_left");
  lbRewardNum = WeaponPageKit::LabelAt(*root, "lb_reward_num");
  gpBtnGo = root->FindChild("spinreward_go");
  InitCloseButton(kClose, [] { qJ::MainUIManager::Instance().Last("", {}); });
  InitButton(
      kGo, [this] { BtnGo(); }, BtnType::Normal);
  SetActiveAll(*root, false);
}

void UIDailyEventState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  controller().dailyEventUpdate.Assign(owner_, [this] { Refresh(); });
  RefreshUI();
  RefreshTimeLeft();
}

void UIDailyEventState::OnClose() {
  AbsDialogState::OnClose();
  // Pairs with the Assign in Reset, so the closed dialog is no longer refreshed.
  controller().dailyEventUpdate.Clear();
}

void UIDailyEventState::Refresh() {
  // RefreshEvent reports whether the event changed. A true result may swap the reward or the
  // completed state, so the whole face is redrawn, not just the clock.
  if (model().DailyEvent().RefreshEvent()) RefreshUI();
  RefreshTimeLeft();
}

void UIDailyEventState::RefreshUI() {
  // ShowReward only switches a picture on, so all three go off first; otherwise the former
  // reward's picture would stay beside the new one.
  for (const auto& icon : iconReward) Show(icon, false);
  if (model().DailyEvent().IsTodayCompleted())
    SetCompleted();
  else
    SetUnComplete();
}

void UIDailyEventState::SetCompleted() {
  Show(gpBtnGo, false);
  ShowOwner(lbNextEvent, true);
  ShowOwner(lbTimeLeft, true);
  // Today's reward is already won here, so the next one is announced.
  const auto& event = model().DailyEvent();
  ShowReward(event.NextRewardType(), event.NextRewardNum());
}

void UIDailyEventState::SetUnComplete() {
  Show(gpBtnGo, true);
  ShowOwner(lbNextEvent, false);
  ShowOwner(lbTimeLeft, false);
  const auto& event = model().DailyEvent();
  ShowReward(event.CurrentRewardType(), event.CurrentRewardNum());
}

void UIDailyEventState::ShowReward(int type, int num) {
  // A type outside 0 to 2 shows no picture instead of indexing past the array; the amount is still
  // written.
  if (type >= 0 && type < static_cast<int>(iconReward.size())) Show(iconReward[type], true);
  if (lbRewardNum) lbRewardNum->SetText(std::string("x").append(std::to_string(num)));
}

void UIDailyEventState::RefreshTimeLeft() {
  if (lbTimeLeft) lbTimeLeft->SetText(TimeLeft(qJ::TimeHelper::TimeElapsedSecondsUtcToday()));
}

void UIDailyEventState::BtnGo() {
  // Guards against a tap that arrives after the event was completed, when the button should
  // already be hidden.
  if (model().DailyEvent().IsTodayCompleted()) return;
  auto* transition = qJ::TransitionManager::Instance();
  if (!transition) return;
  // The event's level costs no energy; a second tap while the fade runs is refused by the fade.
  transition->Transition(
      [] {
        // The parameter is stored before EnterScene, so the loading scene can find it when it
        // starts. The callback captures nothing, so it does not depend on this dialog still being
        // alive.
        mv::SceneManager::Instance().SetSceneParam(
            "Loading", std::make_shared<mv::MySceneParm>(mv::MenuEntry::kDailyEventLevel, false));
        qJ::SkarrowLogger::Instance().PlayDailyEvent();
        mv::SceneSwitcher::Instance().EnterScene("Loading");
      },
      true);
}

}  // namespace mv::ui
