#pragma once
#include <functional>
#include <optional>
#include <string>

#include "data/tables/LevelBean.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "ui/AbsDialogState.h"

namespace mv::ui {

// The pop-up the level list opens when the weapons are weaker than the level's green mark. It
// shows the strongest equipped weapon's power against the mark; a yellow level may be started
// anyway for its energy, and either kind leads to the upgrade (or weapon) screen.
class UILevelWarnState : public AbsDialogState {
 public:
  static constexpr const char* kKey = "levelwarningpanel";
  static constexpr const char* strPower = "levelwarning_num_damage";
  static constexpr const char* strStartGroup = "levelwarning_start";
  static constexpr const char* strUpgradeYellow = "levelwarning_weapon_buttons";
  static constexpr const char* strUpgradeRed = "levelwarning_weapon_buttons_red";
  static constexpr const char* strStart = "levelwarning_start/levelwarning_buy_back";
  static constexpr const char* strWeaponYellow = "levelwarning_weapon_buttons/levelwarning_upgrade";
  static constexpr const char* strWeaponRed =
      "levelwarning_weapon_buttons_red/levelwarning_upgrade";
  static constexpr const char* strClose = "levelwarning_closepanel/levelwarning_closebutton";

  std::optional<Database::PMConfig::LevelBean> levelBean;  // the level to start
  bool isYellow = false;                                   // else red: no start offered
  bool isStarting = false;  // Start has paid and the fade runs: later taps are ignored
  eng::Handle<eng::UILabel> lbPower;
  eng::Handle<eng::SceneObject> gpStart, gpUpgradeYellow, gpUpgradeRed;

  UILevelWarnState(std::string key, bool hasTopBar) : AbsDialogState(std::move(key), hasTopBar) {}

  static eng::PageContract Contract();

  // Hidden until it is opened; binds the buttons.
  void Prepare() override;

  void BtnStart();
  void BtnWeapon();
  void BtnClose();

 protected:
  // Messages: the level row and whether its power status is yellow.
  void Reset(qJ::IUIState* previous, const qJ::UIMessages& messages) override;

 private:
  // Closes the dialog and, once the screen below is back, calls `then`.
  void CloseThen(std::function<void()> then);
};

}  // namespace mv::ui
