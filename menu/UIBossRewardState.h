#pragma once
#include <array>
#include <optional>

#include "data/tables/BossLevelRewardBean.h"
#include "data/tables/LevelBean.h"
#include "engine/core/Handle.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "menu/ClaimDialogState.h"

namespace mv::ui {

// The extra reward of a level's first win: cash, gold and one booster kind, paid once per
// showing by either button or the back key.
class UIBossRewardState : public ClaimDialogState {
 public:
  static constexpr const char* kKey = "bossrewardpanel";
  static constexpr const char* kClose = "spinreward_closepanel/spinreward_closebutton_icon";

  eng::Handle<eng::SceneObject> iconRewardGrenade, iconRewardHealth;
  std::array<eng::Handle<eng::UILabel>, 3> lbNumReward;  // cash, gold, the booster
  eng::Handle<eng::UILabel> lbThanks;
  eng::Handle<eng::UISprite> iconLevelType;
  std::optional<Database::PMConfig::BossLevelRewardBean> rewardBean;
  std::optional<Database::PMConfig::LevelBean> lastLevelBean;

  UIBossRewardState(std::string key, bool hasTopBar)
      : ClaimDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  void Prepare() override;
  void SetReward();

 protected:
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;
  // Without a reward row the dialog only closes.
  void Pay() override;
};

}  // namespace mv::ui
