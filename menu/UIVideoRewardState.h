#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "menu/ClaimDialogState.h"

namespace mv::ui {

// Confirms the reward of a watched video; either button or the back key grants it, once. What
// is paid is the type stored when the video started, not the message.
class UIVideoRewardState : public ClaimDialogState {
 public:
  static constexpr const char* kKey = "videorewardpanel";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";

  std::string rewardType;
  eng::Handle<eng::UILabel> lbNum;
  eng::Handle<eng::SceneObject> energy, buck, gold;

  UIVideoRewardState(std::string key, bool hasTopBar)
      : ClaimDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void SetReward();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void Pay() override;
};

}  // namespace mv::ui
