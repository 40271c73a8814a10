/*
 * Hides and wires the start panel in Prepare, then on Reset brings the red dots up to date and,
 * once the menu has loaded, pops the daily gift or an ad. The pop is steered by two static flags,
 * which outlive any one panel object and so count for the whole run. The buttons move on through
 * MainUIManager, apart from more games, which goes to the platform, and the tutorial's start,
 * which changes the scene under a transition.
 */
#include "menu/UILoadingState.h"

#include <memory>

#include "data/model/GXModel.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "flow/TransitionManager.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/routine/Handler.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/bridge/BrumblePlatform.h"
#include "ui/MainUIManager.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

using qJ::BrumblePlatform;
using qJ::MainUIManager;

constexpr float kGiftDelay = 0.1f;  // game seconds before the gift pops

void PlayOneShot(std::string_view clip) {
  if (auto* sound = eng::World::Current()->GetService<qJ::ISoundPlayer>()) sound->PlayOneShot(clip);
}

// The messages are captured by value because the callback runs after this function has returned.
void PopGiftLater(qJ::UIMessages messages) {
  qJ::Handler::Instance().ExecDelay(kGiftDelay, [messages] {
    MainUIManager::Instance().Next(MainUIManager::UI_DAILY_GIFT, messages);
  });
}

}  // namespace

UILoadingState::UILoadingState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {}

eng::PageContract UILoadingState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  for (const char* button : {strStart, strSetting, strDailyGift, strMoreGames})
    c.Require<eng::UIBoxCollider>(button);
  // These objects are only switched on and off or scaled, so the contract asks for no component on
  // them.
  c.Require(strStartGroup).Require(strMoreGameRedDot).Require(strDailyGiftRedDot);
  return c;
}

void UILoadingState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  SetActiveAll(*root, false);
  moreGameRedDot = root->FindChild(strMoreGameRedDot);
  dailyGiftRedDot = root->FindChild(strDailyGiftRedDot);
  InitButton(strStart, [this] { BtnStart(); });
  InitButton(strSetting, [this] { BtnSetting(); });
  InitButton(strDailyGift, [this] { BtnDailyGift(); });
  InitButton(strMoreGames, [this] { BtnMoreGames(); });
  if (eng::SceneObject* group = root->FindChild(strStartGroup))
    TweenHelper::AddScaleTween(*group, 1.0f, 1.05f, 1.0f);
}

void UILoadingState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  BrumblePlatform::HideFeatureview();
  Refresh();
  const auto* loading = mv::MainLoadingHelper::Existing();
  // PopDailyBonus2Ad spends isFirst, so a call before loading ends would use up the run's one
  // greeting too early.
  if (loading && loading->IsLoadingFinished()) PopDailyBonus2Ad();
}

void UILoadingState::Refresh() {
  if (dailyGiftRedDot) dailyGiftRedDot->SetActive(model().DailyBonus().HasUnClaimed());
  if (moreGameRedDot) moreGameRedDot->SetActive(!model().OneShot().IsClickMoreGame());
}

void UILoadingState::PopDailyBonus2Ad() {
  const bool unclaimed = model().DailyBonus().HasUnClaimed();
  if (isFirst) {
    isFirst = false;
    PlayOneShot("vx_welcomeback");
    // At step 3 with a gift to claim the gift pops. At step 2 the ad shows instead and
    // isShowDailyBonus stays false, so the next call can still pop the gift.
    if (model().TutorialStep() > 2 && unclaimed) {
      isShowDailyBonus = true;
      PopGiftLater({true});
    } else {
      BrumblePlatform::ShowAds(true);
    }
  } else if (!isShowDailyBonus && unclaimed) {
    isShowDailyBonus = true;
    PopGiftLater({});
  }
  if (!mv::SceneManager::Instance().IsPlayingScene()) TriggerMainUITutorial();
}

void UILoadingState::BtnStart() { MainUIManager::Instance().Next(MainUIManager::UI_MAIN_PAGE); }

void UILoadingState::BtnSetting() { MainUIManager::Instance().Next(MainUIManager::UI_SETTING); }

void UILoadingState::BtnDailyGift() {
  BrumblePlatform::GetTime();
  // Offline, the tap ends with the toast and the start panel stays up.
  if (!BrumblePlatform::IsNetworkOk()) {
    BrumblePlatform::ShowToast(kOfflineToast);
    return;
  }
  MainUIManager::Instance().Next(MainUIManager::UI_DAILY_GIFT);
}

void UILoadingState::BtnMoreGames() {
  BrumblePlatform::MoreGames();
  // Refresh reads this flag, so the dot stays off on later visits; the line below only hides it at
  // once.
  model().OneShot().SetIsClickMoreGame(true);
  if (moreGameRedDot) moreGameRedDot->SetActive(false);
}

void UILoadingState::TutorBtnStart() {
  auto* transition = qJ::TransitionManager::Instance();
  if (!transition) return;
  // The scene parameter is set before EnterScene so that the entered scene can find it. Both run
  // inside the transition's callback, and without a transition manager the tap does nothing.
  transition->Transition(
      [] {
        mv::SceneManager::Instance().SetSceneParam("Loading",
                                                   std::make_shared<mv::MySceneParm>(0, false));
        mv::SceneSwitcher::Instance().EnterScene("Loading");
      },
      true);
}

}  // namespace mv::ui
