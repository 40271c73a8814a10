#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The daily event's pop-up: today's reward and the Go button that starts the event's level;
// once today's event is won, the next day's reward and the time left until the UTC day ends.
class UIDailyEventState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "dailyeventpanel";
  static constexpr const char* kGo = "spinreward_go/spinreward_buy_back";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton";
  static constexpr int kSecondsPerDay = 86400;

  eng::Handle<eng::SceneObject> iconCash, iconGold, iconEnergy;
  std::array<eng::Handle<eng::SceneObject>, 3> iconReward;  // by reward type: gold, cash, energy
  eng::Handle<eng::UILabel> lbRewardNum, lbTimeLeft, lbDesc, lbNextEvent;
  eng::Handle<eng::SceneObject> gpBtnGo;

  UIDailyEventState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // "hh:mm:ss" of the seconds left in a UTC day after `elapsed` seconds of it; never below zero.
  static std::string TimeLeft(int elapsed);

  void Prepare() override;
  void Refresh();
  void RefreshUI();
  void RefreshTimeLeft();
  void BtnGo();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;

 private:
  void SetCompleted();
  void SetUnComplete();
  void ShowReward(int type, int num);

  eng::Handle<eng::SceneObject> owner_;  // the clock slot's owner: the dialog
};

}  // namespace mv::ui
