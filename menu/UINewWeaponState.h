#pragma once
#include <string>

#include "data/tables/WeaponBean.h"
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The pop-up that announces a weapon that has become available, with its power against the
// stronger equipped weapon's; its check button leads to the weapon screen with it centred.
class UINewWeaponState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "newweaponpanel";

  Database::PMConfig::WeaponBean bean;
  eng::Handle<eng::UISprite> iconWeapon;
  eng::Handle<eng::UILabel> lbName, lbPower;

  UINewWeaponState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void BtnCheck();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
