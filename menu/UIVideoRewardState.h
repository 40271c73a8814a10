#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// Confirms the reward of a watched video; either button or the back key grants it, once. What
// is paid is the type stored when the video started, not the message.
class UIVideoRewardState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "videorewardpanel";
  static constexpr const char* kClaim = "spinreward_claim/spinreward_buy_back";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";

  std::string rewardType;
  bool isClaimed = false;
  eng::Handle<eng::UILabel> lbNum;
  eng::Handle<eng::SceneObject> energy, buck, gold;

  UIVideoRewardState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void SetReward();
  void Claim();
  bool OnBackKey() override;

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
};

}  // namespace mv::ui
