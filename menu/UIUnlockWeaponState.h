#pragma once
#include <functional>
#include <string>

#include "data/tables/WeaponBean.h"
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The pop-up that buys a weapon still locked by level early, for its unlock price in gold; it
// equips the weapon at once. Opened without a message it keeps the weapon of its last opening.
class UIUnlockWeaponState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "unlockweaponpanel";
  static constexpr const char* kAction = "unlockweapon_buy/unlockweapon_buy";
  static constexpr const char* kClose = "unlockweapon_closepanel/unlockweapon_closebutton";

  Database::PMConfig::WeaponBean bean;
  eng::Handle<eng::UILabel> lbCostNum;
  eng::Handle<eng::UISprite> iconWeapon;

  UIUnlockWeaponState(std::string key, bool hasTopBar)
      : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void BtnBuy();
  // Back to the screen below; `then` runs once that screen is current again.
  static void Close(std::function<void()> then = {});

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
