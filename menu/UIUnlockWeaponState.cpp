/*
 * Sells a locked weapon for its unlock price in gold. Prepare finds the page's parts and wires the
 * two buttons, Reset takes the weapon from the first message and shows its price and picture, and
 * BtnBuy hands it to the controller, plays the sound and closes. Prepare must run before Reset, or
 * the price and picture have nowhere to go.
 */
#include "menu/UIUnlockWeaponState.h"

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "data/sound/SoundURI.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {

eng::PageContract UIUnlockWeaponState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(kAction).Require<eng::UIBoxCollider>(
      kClose);
  c.Require<eng::UILabel>("unlockweapon_buy/unlockweapon_bucks_num")
      .Require<eng::UISprite>("unlockweapon_gun_pic");
  return c;
}

void UIUnlockWeaponState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  lbCostNum = WeaponPageKit::LabelAt(*root, "unlockweapon_buy/unlockweapon_bucks_num");
  if (eng::SceneObject* pic = root->FindChild("unlockweapon_gun_pic"))
    iconWeapon = pic->GetComponent<eng::UISprite>();
  InitButton(
      kAction, [this] { BtnBuy(); }, BtnType::Back);
  InitCloseButton(
      kClose, [] { Close(); }, BtnType::Normal);
  SetActiveAll(*root, false);
}

void UIUnlockWeaponState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // The pointer form of any_cast gives null for a message of another type, so such a message
  // leaves bean as it was.
  if (!messages.empty())
    if (const auto* given = std::any_cast<Database::PMConfig::WeaponBean>(&messages.front()))
      bean = *given;
  if (lbCostNum) lbCostNum->SetText(std::to_string(bean.UnlockGold));
  if (iconWeapon) iconWeapon->SetSpriteName(bean.StringID);
}

void UIUnlockWeaponState::Close(std::function<void()> then) {
  qJ::MainUIManager& manager = qJ::MainUIManager::Instance();
  if (!then) return manager.Last("", {});
  if (qJ::IUIState* below = manager.GetState(manager.BackTarget()))
    manager.Last(below, nullptr, nullptr, nullptr, std::move(then), true, {});
}

void UIUnlockWeaponState::BtnBuy() {
  // A second tap before the dialog has closed finds the weapon owned and pays nothing.
  if (bean.StringID.empty() || model().Weapon().IsBought(bean.StringID)) return;
  // When this returns false, the sound and the Close below are skipped; closing is left to the
  // callback handed over or to the close button.
  if (!controller().UnlockWeapon(bean, [] { Close(); })) return;
  UIWeaponState::Play(Database::SoundURI::fx_purchased);
  Close();
}

}  // namespace mv::ui
