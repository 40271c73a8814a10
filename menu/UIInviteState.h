#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The invite dialog: the player's own code to share, and a friend's code to redeem for gold, at
// most 50 codes per install.
class UIInviteState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "invitepanel";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";
  static constexpr const char* kShare = "icon_share";
  static constexpr const char* kRedeem = "spinreward_claim/spinreward_buy_back";
  static constexpr const char* kInput = "input_code";
  static constexpr const char* kInvalidToast = "Invalid QN NO.";

  eng::Handle<eng::UIInput> input;
  eng::Handle<eng::UILabel> lbYourCode, lbGoldNum, lbInput;

  UIInviteState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // The app's store page, a build setting.
  static const char* StorePage();
  static std::string LimitToast();

  void Prepare() override;
  void BtnShareText();
  void Submit();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
