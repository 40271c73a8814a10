#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/tables/DailyBonusBean.h"
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The seven-day login gift: a tile per day of the gift table. A day can be claimed once the
// login ladder has reached it, by tapping its blinking marker, and pays the row's rewards once.
class UIDailyGiftState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "dailygiftpanel";
  static constexpr const char* kClose = "dailygift_closepanel/dailygift_closebutton";
  static constexpr int kDays = 7;

  // One day's tile: its markers and the row it pays.
  class IGift {
   public:
    Database::PMConfig::DailyBonusBean bean;
    eng::Handle<eng::SceneObject> tick, waitClaim, claimed, bg;

    virtual ~IGift() = default;
    // Finds the tile's widgets and writes its amounts.
    virtual void Init(eng::SceneObject& tile) = 0;
    void Update();
    void SetIsClaimed(bool isClaimed);
    void Disable();
    void BtnClaim();
    static void AddReward(const std::string& type, int num);
  };
  class Day1to6Gift : public IGift {
   public:
    void Init(eng::SceneObject& tile) override;
  };
  class Day7Gift : public IGift {
   public:
    void Init(eng::SceneObject& tile) override;
  };

  std::array<std::unique_ptr<IGift>, kDays> gifts;

  UIDailyGiftState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();
  // The claim marker of day `day` (1 to 7), below the dialog.
  static std::string ClaimPath(int day);

  void Prepare() override;

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  void OnClose() override;
};

}  // namespace mv::ui
