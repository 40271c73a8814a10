/*
 * Shows the extra reward that the opener passes in as a level and a reward row, and adds it to the
 * player's cash, gold and boosters. Reset stores both messages and SetReward fills the labels and
 * pictures from them; Pay later reads the same stored row, so what was shown is what is paid.
 */
#include "menu/UIBossRewardState.h"

#include "data/model/GXModel.h"
#include "data/model/GXProps.h"
#include "data/sound/SoundURI.h"
#include "data/tables/Prop.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/controller/GXController.h"
#include "ui/TweenHelper.h"

namespace mv::ui {
namespace {

using Database::PMConfig::Prop;

// Times(5) gives "x5".
std::string Times(int num) { return std::string("x").append(std::to_string(num)); }

}  // namespace

eng::PageContract UIBossRewardState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClaim).Require<eng::UIBoxCollider>(
      kClose);
  for (int i = 0; i < 3; ++i) c.Require<eng::UILabel>("lb_reward_num_" + std::to_string(i));
  c.Require("reward_2").Require("reward_3").Require<eng::UILabel>("lb_thanks");
  c.Require<eng::UISprite>("icon_leveltype/icon_leveltype");
  return c;
}

void UIBossRewardState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  for (int i = 0; i < 3; ++i)
    lbNumReward[i] = WeaponPageKit::LabelAt(*root, "lb_reward_num_" + std::to_string(i));
  iconRewardGrenade = root->FindChild("reward_2");
  iconRewardHealth = root->FindChild("reward_3");
  lbThanks = WeaponPageKit::LabelAt(*root, "lb_thanks");
  if (eng::SceneObject* icon = root->FindChild("icon_leveltype/icon_leveltype"))
    iconLevelType = icon->GetComponent<eng::UISprite>();
  // The claim group is left out of Contract, so its gentle pulse is optional decoration: a page
  // without the group still works.
  if (eng::SceneObject* group = root->FindChild("spinreward_claim"))
    TweenHelper::AddScaleTween(*group, 1.0f, 1.05f, 1.0f);
  InitClaimButtons(kClose);
  SetActiveAll(*root, false);
}

void UIBossRewardState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // The previous showing's state goes first. If the messages are too few or of another type, the
  // rows stay empty and Pay gives nothing, instead of paying the last reward again.
  isClaimed = false;
  rewardBean.reset();
  lastLevelBean.reset();
  if (messages.size() >= 2) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The order
    // is fixed: level first, reward row second.
    if (const auto* level = std::any_cast<Database::PMConfig::LevelBean>(&messages[0]))
      lastLevelBean = *level;
    if (const auto* row = std::any_cast<Database::PMConfig::BossLevelRewardBean>(&messages[1]))
      rewardBean = *row;
  }
  SetReward();
}

void UIBossRewardState::SetReward() {
  // Needs both rows; with either one absent the widgets keep their earlier content.
  if (!rewardBean || !lastLevelBean) return;
  if (iconLevelType) iconLevelType->SetSpriteName(lastLevelBean->MissionType);
  if (lbThanks) lbThanks->SetText("\"" + rewardBean->CompletionText + "\"");
  const int nums[3] = {rewardBean->NumCash, rewardBean->NumGold, rewardBean->NumReward3};
  for (int i = 0; i < 3; ++i)
    if (lbNumReward[i]) lbNumReward[i]->SetText(Times(nums[i]));
  // Two pictures share the third slot: a type other than grenade counts as health. Pay splits on
  // the same test, so the two must change together.
  const bool grenades = rewardBean->Reward3Type == Prop::kGrenade;
  if (iconRewardGrenade) SetActiveAll(*iconRewardGrenade.Get(), grenades);
  if (iconRewardHealth) SetActiveAll(*iconRewardHealth.Get(), !grenades);
}

void UIBossRewardState::Pay() {
  if (!rewardBean) return;
  controller().ChangeCash(rewardBean->NumCash);
  controller().ChangeGold(rewardBean->NumGold);
  UIWeaponState::Play(Database::SoundURI::fx_get_gold);
  // Boosters are set as a new total, not as a difference: 2 grenades held and a NumReward3 of 3
  // stores 5.
  auto& props = model().Props();
  if (rewardBean->Reward3Type == Prop::kGrenade)
    props.SetNumGrenade(props.NumGrenade() + rewardBean->NumReward3);
  else
    props.SetNumMedKit(props.NumMedKit() + rewardBean->NumReward3);
}

}  // namespace mv::ui
