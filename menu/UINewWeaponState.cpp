/*
 * Shows the weapon received as a message and keeps it in bean until BtnCheck passes it on to the
 * weapon screen, borrowing the button paths and the closing routine of UIUnlockWeaponState.
 */
#include "menu/UINewWeaponState.h"

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "menu/UIUnlockWeaponState.h"
#include "menu/WeaponPageKit.h"
#include "ui/MainUIManager.h"

namespace mv::ui {

eng::PageContract UINewWeaponState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("").Require<eng::UIBoxCollider>(UIUnlockWeaponState::kAction);
  c.Require<eng::UIBoxCollider>(UIUnlockWeaponState::kClose)
      .Require<eng::UISprite>("unlockweapon_gun_pic");
  c.Require<eng::UILabel>("unlockweapon_gun_name").Require<eng::UILabel>("weapon_power");
  return c;
}

void UINewWeaponState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  if (eng::SceneObject* pic = root->FindChild("unlockweapon_gun_pic"))
    iconWeapon = pic->GetComponent<eng::UISprite>();
  lbName = WeaponPageKit::LabelAt(*root, "unlockweapon_gun_name");
  lbPower = WeaponPageKit::LabelAt(*root, "weapon_power");
  InitButton(
      UIUnlockWeaponState::kAction, [this] { BtnCheck(); }, BtnType::Normal);
  InitCloseButton(UIUnlockWeaponState::kClose, [] { UIUnlockWeaponState::Close(); });
  SetActiveAll(*root, false);
}

void UINewWeaponState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  if (!messages.empty())
    if (const auto* given = std::any_cast<Database::PMConfig::WeaponBean>(&messages.front()))
      bean = *given;
  const Database::GXWeapon& weapon = model().Weapon();
  if (lbName) lbName->SetText(bean.Name);
  // Colour tags wrap only the first number: powers of 120 and 90 read "120/90" with the 120 in
  // green.
  if (lbPower)
    lbPower->SetText("POWER: [-][00ff00]" + std::to_string(weapon.Power(bean.StringID)) + "[-]/" +
                     std::to_string(weapon.GetMaxPowerOfEquiped()));
  if (iconWeapon) iconWeapon->SetSpriteName(bean.StringID);
}

// The bean is copied into the callback, so what the weapon screen receives does not depend on this
// dialog once it has closed.
void UINewWeaponState::BtnCheck() {
  // The weapon screen is a full-screen panel: back to the panel below first, then forward.
  UIUnlockWeaponState::Close([weapon = bean] {
    qJ::MainUIManager::Instance().Next(qJ::MainUIManager::UI_WEAPON, {weapon});
  });
}

}  // namespace mv::ui
