/*
 * Shows one of three reward pictures with its amount and pays on claim. One table ties a reward
 * type to its picture node and text, and both the page contract and the display code read it.
 * Prepare caches the nodes and hides the page; Reset then clears the claim flag, takes the type
 * from the first message and redraws through SetReward. Pay hands over no type, so the text on
 * screen has no influence on the payment.
 */
#include "menu/UIVideoRewardState.h"

#include "data/model/GXModel.h"
#include "data/model/GXVantorAd.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/WeaponPageKit.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"

namespace mv::ui {
namespace {

using Database::GXVantorAd;
using qJ::BrumblePlatform;

struct Shown {
  const char* type;
  const char* picture;
  const char* amount;  // the display text; the stored type decides what is paid
};
constexpr Shown kShown[] = {{GXVantorAd::TYPE_BUCK, "spinreward_reward_bucks", "100"},
                            {GXVantorAd::TYPE_ENERGY, "spinreward_reward_energy", "5"},
                            {GXVantorAd::TYPE_GOLD, "spinreward_reward_gold", "1"}};

}  // namespace

eng::PageContract UIVideoRewardState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClaim).Require<eng::UIBoxCollider>(
      kClose);
  c.Require<eng::UILabel>("spinreward_booster_amount");
  for (const Shown& s : kShown) c.Require(s.picture);
  return c;
}

void UIVideoRewardState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbNum = WeaponPageKit::LabelAt(*root, "spinreward_booster_amount");
  energy = root->FindChild("spinreward_reward_energy");
  buck = root->FindChild("spinreward_reward_bucks");
  gold = root->FindChild("spinreward_reward_gold");
  InitClaimButtons(kClose);
  SetActiveAll(*root, false);
}

void UIVideoRewardState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  BrumblePlatform::HideAds();
  BrumblePlatform::HideFeatureview();
  BrumblePlatform::FlushMainPageAdTime();
  isClaimed = false;
  // An empty list, or a first message that is not a std::string, leaves rewardType as it was, and
  // SetReward draws that earlier type again.
  if (!messages.empty())
    if (const auto* type = std::any_cast<std::string>(&messages.front())) rewardType = *type;
  SetReward();
}

void UIVideoRewardState::SetReward() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  // Put out all the pictures first, since the last opening may have left one lit. A type missing
  // from the table lights none and leaves the old amount text.
  for (const Shown& s : kShown)
    if (eng::SceneObject* o = root->FindChild(s.picture)) SetActiveAll(*o, false);
  for (const Shown& s : kShown) {
    if (rewardType != s.type) continue;
    if (eng::SceneObject* o = root->FindChild(s.picture)) SetActiveAll(*o, true);
    if (lbNum) lbNum->SetText(s.amount);
  }
}

void UIVideoRewardState::Pay() {
  controller().ClaimedReward();  // pays the stored type once, then forgets it
}

}  // namespace mv::ui
