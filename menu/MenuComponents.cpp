#include "menu/MenuComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "menu/LevelListMenuScreens.h"
#include "menu/LoopUIGrid.h"
#include "menu/StoreWeaponShow.h"
#include "menu/UIBonus199State.h"
#include "menu/UIBossRewardState.h"
#include "menu/UIDailyEventState.h"
#include "menu/UIDailyGiftState.h"
#include "menu/UIFreeTrainState.h"
#include "menu/UIInviteState.h"
#include "menu/UILevelModeState.h"
#include "menu/UILevelWarnState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "menu/UINewWeaponState.h"
#include "menu/UISpinRewardState.h"
#include "menu/UISpecialOfferState.h"
#include "menu/UISpinState.h"
#include "menu/UIStoreState.h"
#include "menu/UIUnlockWeaponState.h"
#include "menu/UIUpgradeState.h"
#include "menu/UIVideoRewardState.h"
#include "menu/UIWeaponState.h"
#include "ui/GameUiComponents.h"
#include "ui/MainUIManager.h"
#include "ui/MenuScreenFactories.h"
#include "ui/UIQuitState.h"
#include "ui/UISettingState.h"

namespace mv::ui {
namespace {

template <class S>
void Register(qJ::MenuScreenFactories& factories, const char* key) {
  factories.Set(
      key, [](const std::string& k, bool hasTopBar) { return std::make_shared<S>(k, hasTopBar); });
}

// A dialog that both scenes know, moving here through the menu scene's own manager.
template <class S>
void RegisterDialog(qJ::MenuScreenFactories& factories, const char* key) {
  factories.Set(key, [](const std::string& k, bool hasTopBar) {
    auto dialog = std::make_shared<S>(k, hasTopBar);
    dialog->moves = MenuDialogMoves{
        [](const std::string& next) { return qJ::MainUIManager::Instance().Next(next); },
        [] { qJ::MainUIManager::Instance().Last(); },
        [] { return qJ::MainUIManager::Instance().CurrentStateKey(); },
        [](const std::string& key) { return qJ::MainUIManager::Instance().GetState(key); }};
    return dialog;
  });
}

}  // namespace

void InstallMenuScreens(eng::World& world) {
  world.Registry().Register<LoopUIGrid>();
  world.Registry().Register<StoreWeaponShow>();
  qJ::MenuScreenFactories& factories = qJ::MenuScreenFactories::Of(world);
  Register<UILoadingState>(factories, UILoadingState::kKey);
  Register<UIMainPageState>(factories, UIMainPageState::kKey);
  Register<UILevelModeState>(factories, UILevelModeState::kKey);
  Register<UILevelWarnState>(factories, UILevelWarnState::kKey);
  Register<UIWeaponState>(factories, UIWeaponState::kKey);
  Register<UIUpgradeState>(factories, UIUpgradeState::kKey);
  Register<UIUnlockWeaponState>(factories, UIUnlockWeaponState::kKey);
  Register<UINewWeaponState>(factories, UINewWeaponState::kKey);
  Register<UISpinState>(factories, UISpinState::kKey);
  Register<UISpinRewardState>(factories, UISpinRewardState::kKey);
  Register<UIDailyGiftState>(factories, UIDailyGiftState::kKey);
  Register<UIDailyEventState>(factories, UIDailyEventState::kKey);
  Register<UIBossRewardState>(factories, UIBossRewardState::kKey);
  Register<UIVideoRewardState>(factories, UIVideoRewardState::kKey);
  Register<UIInviteState>(factories, UIInviteState::kKey);
  Register<UISpecialOfferState>(factories, UISpecialOfferState::kKey);
  Register<UIBonus199State>(factories, UIBonus199State::kKey);
  RegisterDialog<UISettingState>(factories, qJ::MainUIManager::UI_SETTING);
  RegisterDialog<UIQuitState>(factories, qJ::MainUIManager::UI_QUIT);
  InstallPayingScreens(factories);
  Register<UIStoreState>(factories, UIStoreState::kKey);
  Register<UIFreeTrainState>(factories, UIFreeTrainState::kKey);
  LevelListMenuScreens::Install(world);
}

}  // namespace mv::ui
