#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menu/ClaimDialogState.h"
#include "menu/UISpinState.h"

namespace mv::ui {

// The pop-up that shows the slot a spin landed on and grants it, once per showing, whichever of
// its buttons (or the back key) closes it: closing unpaid would lose a reward already paid for.
class UISpinRewardState : public ClaimDialogState {
 public:
  static constexpr const char* kKey = "spinrewardpanel";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";

  UISpinState::SpinReward spinReward;
  eng::Handle<eng::UILabel> lbNum;
  eng::Handle<eng::UISprite> iconWeapon;
  eng::Handle<eng::SceneObject> healthKit, grenade, energy, buck, gold;

  UISpinRewardState(std::string key, bool hasTopBar)
      : ClaimDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void SetReward();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void Pay() override;
};

}  // namespace mv::ui
