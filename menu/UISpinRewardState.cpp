/*
 * Fills the pop-up from the wheel slot handed over in the opening message, then turns that slot
 * into currency, energy, props or a weapon. Prepare looks up the pictures and the amount label;
 * each Reset then takes over the new SpinReward, and SetReward shows the picture that fits it. Pay
 * branches on the same Type and ItemID strings, so a new kind of row needs a branch in both
 * methods, and spinReward has to stay unchanged between them.
 */
#include "menu/UISpinRewardState.h"

#include "data/model/GXModel.h"
#include "data/model/GXProps.h"
#include "data/model/GXWeapon.h"
#include "data/sound/SoundURI.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/controller/GXController.h"
#include "ui/UIEffectManager.h"

namespace mv::ui {
namespace {

// SetReward hides these before it shows one, so a picture left out of the list could stay visible
// beside a later reward.
constexpr const char* kPictures[] = {"spinreward_reward_energy", "spinreward_reward_grenade",
                                     "spinreward_reward_bucks",  "spinreward_reward_health_kit",
                                     "spinreward_reward_gold",   "spinreward_reward_gun_pic"};

void Show(const eng::Handle<eng::SceneObject>& object) {
  if (object) AbsDialogState::SetActiveAll(*object.Get(), true);
}

}  // namespace

eng::PageContract UISpinRewardState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kClaim).Require<eng::UIBoxCollider>(
      kClose);
  c.Require<eng::UILabel>("spinreward_booster_amount");
  for (const char* picture : kPictures) c.Require<eng::UISprite>(picture);
  return c;
}

void UISpinRewardState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbNum = WeaponPageKit::LabelAt(*root, "spinreward_booster_amount");
  if (eng::SceneObject* pic = root->FindChild("spinreward_reward_gun_pic"))
    iconWeapon = pic->GetComponent<eng::UISprite>();
  energy = root->FindChild("spinreward_reward_energy");
  grenade = root->FindChild("spinreward_reward_grenade");
  buck = root->FindChild("spinreward_reward_bucks");
  healthKit = root->FindChild("spinreward_reward_health_kit");
  gold = root->FindChild("spinreward_reward_gold");
  InitClaimButtons(kClose);
  SetActiveAll(*root, false);
}

void UISpinRewardState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  isClaimed = false;
  // The pointer form of any_cast gives null instead of throwing when the message holds another
  // type; spinReward then keeps its earlier value.
  if (!messages.empty())
    if (const auto* given = std::any_cast<UISpinState::SpinReward>(&messages.front()))
      spinReward = *given;
  SetReward();
}

void UISpinRewardState::SetReward() {
  if (lbNum) lbNum->SetText(std::string("x").append(std::to_string(spinReward.RewardNum())));
  if (eng::SceneObject* root = GetPanel())
    for (const char* picture : kPictures)
      if (eng::SceneObject* o = root->FindChild(picture)) SetActiveAll(*o, false);
  const auto& row = spinReward.bean;
  if (row.Type == "0_Jackpot") {
    Show(buck);
    // The star is counted here, when the reward is shown, and not in Pay, so a second SetReward
    // for the same spin would count a second star.
    model().SetSpinStarNum(model().SpinStarNum() + 1);  // kept at most 3 by the model
  } else if (row.Type == "1_Currency") {
    Show(row.ItemID == "Cash" ? buck : gold);
  } else if (row.Type == "2_Energy") {
    Show(energy);
  } else if (row.Type == "3_InGameBooster") {
    Show(row.ItemID == "Booster_Grenade" ? grenade : healthKit);
  } else if (row.Type == "4_Weapon" && iconWeapon) {
    SetActiveAll(iconWeapon->Owner(), true);
    iconWeapon->SetSpriteName(spinReward.WeaponId());
    if (lbNum) SetActiveAll(lbNum->Owner(), false);
  }
}

// Uses the amount drawn when the wheel was filled, so what is paid equals the number SetReward put
// on the label. A jackpot pays cash; a currency row pays cash for the ItemID "Cash" and gold for
// any other. A row whose Type matches no branch pays nothing.
void UISpinRewardState::Pay() {
  const auto& row = spinReward.bean;
  const int num = spinReward.RewardNum();
  if (row.Type == "0_Jackpot" || (row.Type == "1_Currency" && row.ItemID == "Cash")) {
    controller().ChangeCash(num);
    UIWeaponState::Play(Database::SoundURI::fx_get_buck);
  } else if (row.Type == "1_Currency") {
    controller().ChangeGold(num);
    UIWeaponState::Play(Database::SoundURI::fx_get_gold);
  } else if (row.Type == "2_Energy") {
    auto& energyManager = model().EnergyManager();
    energyManager.SetRemainNum(energyManager.RemainNum() + num);  // may go over the full amount
    if (auto* effects = UIEffectManager::Instance()) effects->ChangeEnergy(num);
    UIWeaponState::Play(Database::SoundURI::fx_energy_refill);
  } else if (row.Type == "3_InGameBooster") {
    auto& props = model().Props();
    if (row.ItemID == "Booster_Grenade")
      props.SetNumGrenade(props.NumGrenade() + num);
    else
      props.SetNumMedKit(props.NumMedKit() + num);
    UIWeaponState::Play(Database::SoundURI::fx_add_item);
  } else if (row.Type == "4_Weapon" && !spinReward.WeaponId().empty()) {
    model().Weapon().Buy(spinReward.WeaponId());
    UIWeaponState::Play(Database::SoundURI::fx_add_item);
  }
}

}  // namespace mv::ui
