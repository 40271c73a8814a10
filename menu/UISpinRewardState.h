#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menu/UISpinState.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The pop-up that shows the slot a spin landed on and grants it. It pays once per showing,
// whichever of its buttons (or the back key) closes it, however fast they are tapped.
class UISpinRewardState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "spinrewardpanel";
  static constexpr const char* kClaim = "spinreward_claim/spinreward_buy_back";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";

  UISpinState::SpinReward spinReward;
  bool isClaimed = false;
  eng::Handle<eng::UILabel> lbNum;
  eng::Handle<eng::UISprite> iconWeapon;
  eng::Handle<eng::SceneObject> healthKit, grenade, energy, buck, gold;

  UISpinRewardState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void SetReward();
  void Claim();
  // The back key claims too: closing unpaid would lose a reward already paid for.
  bool OnBackKey() override;

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
