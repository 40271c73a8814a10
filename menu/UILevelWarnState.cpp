/*
 * Stands between the level list and a level the weapons are weak for. Reset takes the level and
 * the yellow flag from the messages and shows the matching buttons: yellow may start anyway or go
 * to the weapons, red may only go to the weapons. BtnStart pays the energy and fades into the
 * level, while steps that lead to another dialog go through CloseThen.
 */
#include "menu/UILevelWarnState.h"

#include <any>

#include "data/model/GXModel.h"
#include "data/model/GXWeapon.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "flow/LevelStart.h"
#include "framework/helpers/ISoundPlayer.h"
#include "platform/controller/GXController.h"
#include "ui/MainUIManager.h"

namespace mv::ui {
namespace {

using qJ::MainUIManager;

void PlaySound(const char* clip) {
  if (auto* sound = eng::World::Current()->GetService<qJ::ISoundPlayer>()) sound->PlayOneShot(clip);
}

}  // namespace

eng::PageContract UILevelWarnState::Contract() {
  eng::PageContract c(std::string("UIPage/") + kKey);
  c.Require<eng::UIPanel>("");
  c.Require<eng::UILabel>(strPower);
  for (const char* button : {strStart, strWeaponYellow, strWeaponRed, strClose})
    c.Require<eng::UIBoxCollider>(button);
  return c;
}

void UILevelWarnState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  if (eng::SceneObject* power = root->FindChild(strPower))
    lbPower = power->GetComponent<eng::UILabel>();
  gpStart = root->FindChild(strStartGroup);
  gpUpgradeYellow = root->FindChild(strUpgradeYellow);
  gpUpgradeRed = root->FindChild(strUpgradeRed);
  InitButton(
      strStart, [this] { BtnStart(); }, BtnType::None);
  InitButton(strWeaponYellow, [this] { BtnWeapon(); });
  InitButton(strWeaponRed, [this] { BtnWeapon(); });
  InitCloseButton(strClose, [this] { BtnClose(); });
  SetActiveAll(*root, false);
}

void UILevelWarnState::Reset(qJ::IUIState*, const qJ::UIMessages& messages) {
  // Both flags fall back first, so an opening without the second message counts as red and offers
  // no start.
  isYellow = false;
  isStarting = false;
  if (!messages.empty()) {
    if (const auto* level = std::any_cast<Database::PMConfig::LevelBean>(&messages[0]))
      levelBean = *level;
    if (messages.size() > 1)
      if (const bool* yellow = std::any_cast<bool>(&messages[1])) isYellow = *yellow;
  }
  if (gpStart) SetActiveAll(*gpStart, isYellow);
  if (gpUpgradeYellow) SetActiveAll(*gpUpgradeYellow, isYellow);
  if (gpUpgradeRed) SetActiveAll(*gpUpgradeRed, !isYellow);
  if (levelBean && lbPower)
    lbPower->SetText(
        Database::GXWeapon::FormatPower(model().Weapon().GetMaxPowerOfEquiped(), *levelBean));
}

void UILevelWarnState::BtnStart() {
  // One start per opening: a second tap during the fade neither charges again nor starts a
  // second fade.
  if (!levelBean || !isYellow || isStarting) return;
  // A copy, because the lambda below runs after the dialog has closed and must not depend on its
  // members.
  const Database::PMConfig::LevelBean level = *levelBean;
  // Energy equal to the cost is enough: 5 against a cost of 5 goes on to the charge.
  if (model().Energy() < level.EnergyCost) {
    // Back to the list first, then the controller's energy dialog opens over it.
    PlaySound("fx_btn_normal");
    CloseThen([level] { controller().ChangeEnergy(-level.EnergyCost, false); });
    return;
  }
  // If the controller refuses, isStarting is still false and the button keeps working.
  if (!controller().ChangeEnergy(-level.EnergyCost, false)) return;
  isStarting = true;
  PlaySound("fx_btn_play");
  qJ::LevelStart::FadeInto(level.LevelID, level.EnergyCost);
}

void UILevelWarnState::BtnWeapon() {
  CloseThen([] {
    const auto& tables = Database::PMConfig::PMConfigReader::Instance();
    const Database::GXWeapon& weapons = model().Weapon();
    // Looked up only once the dialog has closed. The strongest equipped gun goes straight to its
    // upgrade screen if it can be upgraded; if it cannot, or has no row, the weapon list opens
    // instead.
    const auto* weapon = tables.weapon.GetWeapon(weapons.GetMaxPowerGunIDEuiped());
    if (weapon && weapons.CanUpgrade(weapon->StringID))
      MainUIManager::Instance().Next(MainUIManager::UI_UPGRADE, {*weapon});
    else
      MainUIManager::Instance().Next(MainUIManager::UI_WEAPON, {true});
  });
}

void UILevelWarnState::CloseThen(std::function<void()> then) {
  // The manager refuses a move while the list is still coming back, so the next screen waits
  // for the end of that move.
  const qJ::IUIState* below = LastState();
  // With no state underneath there is nothing to return to: the dialog stays open and the
  // follow-up step is dropped.
  if (!below) return;
  MainUIManager::Instance().Last(below->Key(), nullptr, nullptr, nullptr, std::move(then), true);
}

void UILevelWarnState::BtnClose() { MainUIManager::Instance().Last(); }

}  // namespace mv::ui
