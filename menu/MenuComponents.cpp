/*
 * Wires up the menu scene for one world: two components go into its registry, a maker for each
 * screen goes into the factory table under the screen's key, and the tutorial's table gets its
 * operations and widget lookups. The tutorial entries keep keys and paths instead of screens and
 * resolve them when called, so they can be installed before the screens are built and do nothing,
 * or give null, while a screen is missing.
 */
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
#include "ui/MenuTutorOperations.h"
#include "ui/UIQuitState.h"
#include "ui/UISettingState.h"

namespace mv::ui {
namespace {

// S needs a constructor taking the key and the top-bar flag. The lambda captures nothing, so the
// stored factory depends on neither the table nor the world that was passed in here.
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
    // Filled in after construction, in the order MenuDialogMoves takes them: go to the next
    // screen, go back, current key, state by key. Each one asks for the manager when it runs, so
    // the dialog keeps no pointer to it that could go stale.
    dialog->moves = MenuDialogMoves{
        [](const std::string& next) { return qJ::MainUIManager::Instance().Next(next); },
        [] { qJ::MainUIManager::Instance().Last(); },
        [] { return qJ::MainUIManager::Instance().CurrentStateKey(); },
        [](const std::string& key) { return qJ::MainUIManager::Instance().GetState(key); }};
    return dialog;
  });
}

// The screen registered under the key, when the menu scene has built it.
template <class S>
S* Screen(const char* key) {
  // Existing may give null before the menu scene has its manager. That null is passed on, so
  // callers test the result before they use it.
  qJ::MainUIManager* menus = qJ::MainUIManager::Existing();
  return menus ? menus->GetState<S>(key) : nullptr;
}

// A widget of a screen's page, by its path below the page.
std::function<eng::SceneObject*()> Widget(const char* key, const char* path) {
  // key and path are captured as bare pointers, so the strings must outlive the table; the
  // constants and literals used below do. The page is searched anew on each call, so no widget
  // pointer is kept, and a missing screen or page gives null.
  return [key, path]() -> eng::SceneObject* {
    auto* screen = Screen<AbsBrumbleGameUIState>(key);
    eng::SceneObject* page = screen ? screen->GetPanel() : nullptr;
    return page ? page->FindChild(path) : nullptr;
  };
}

// The tutorial's copy `copy` runs `operation` on the screen of type S and sits over `path`.
template <class S>
void Tutor(qJ::MenuTutorOperations& table, const char* copy, void (S::*operation)(),
           const char* path) {
  // S::kKey selects both the screen the operation runs on and the page searched for the widget, so
  // the two cannot belong to different screens. S must be the type registered under that key.
  table.Set(copy, {[operation] {
                     if (S* screen = Screen<S>(S::kKey)) (screen->*operation)();
                   },
                   Widget(S::kKey, path)});
}

// What the menu tutorial's copies press on the real screens, and where the real widgets are.
void InstallTutorOperations(eng::World& world) {
  qJ::MenuTutorOperations& table = qJ::MenuTutorOperations::Of(world);
  Tutor(table, "btn_levelmode_gun_upgrade", &UILevelModeState::TutorBtnUpgrade,
        "levelmode_mission_panel/levelmode_mission_play/levelmode_gun_upgrade");
  Tutor(table, "btn_levelmode_mission_play", &UILevelModeState::BtnStart,
        "levelmode_mission_panel/levelmode_mission_play/levelmode_mission_play");
  Tutor(table, "btn_loadingstart_start_startpanel", &UILoadingState::TutorBtnStart,
        "loadingstart_start_panel/loadingstart_start_startpanel");
  Tutor(table, "btn_main_battlepanel", &UIMainPageState::BtnPlay, "main_battlepanel");
  Tutor(table, "btn_main_skinpanel", &UIMainPageState::GoStore, "main_skinpanel");
  Tutor(table, "btn_main_upgradepanel", &UIMainPageState::GoWeapon, "main_upgradepanel");
  Tutor(table, "btn_upgrade_bucks_buy", &UIUpgradeState::BtnUpgradeUseCash, "upgrade_bucks_buy");
  Tutor(table, "btn_upgrade_damge", &UIUpgradeState::SelectDamage, "upgrade_damge");
  Tutor(table, "btn_weapon_bucksgems_buy", &UIWeaponState::BtnBuyGun,
        "weapon_buttons/weapon_bucksgems_buy");
  Tutor(table, "btn_weapon_equiped_button", &UIWeaponState::BtnEquip,
        "weapon_buttons/weapon_equip_button");
  Tutor(table, "btn_weapon_upgrade_buttons", &UIWeaponState::BtnUpgrade, "weapon_upgrade_buttons");
  Tutor(table, "store_free_training_button", &UIStoreState::FreeTrain,
        "store_max_hp/store_free_training_button");
  // The pistol's card, wherever the carousel has put it.
  table.Set("weapon_skin_item2",
            {[] {
               // Set directly instead of through Tutor, because the widget comes from the screen's
               // own lookup by weapon and not from a fixed path.
               if (auto* weapons = Screen<UIWeaponState>(UIWeaponState::kKey))
                 weapons->BtnTutorialSelect();
             },
             []() -> eng::SceneObject* {
               auto* weapons = Screen<UIWeaponState>(UIWeaponState::kKey);
               return weapons ? weapons->getWeponTransform(UIWeaponState::kTutorialWeapon)
                              : nullptr;
             }});
  // This entry and the two after it have an empty operation: they give a widget's place but
  // nothing to run, so code that runs an entry has to test for that first.
  table.Set("levelmode_gun_power",
            {{}, Widget(UILevelModeState::kKey, "levelmode_mission_panel/levelmode_gun")});
  table.Set("store_item", {{}, Widget(UIStoreState::kKey, "store_item")});
  table.Set("store_max_hp", {{}, Widget(UIStoreState::kKey, "store_max_hp")});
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
  // These two take their keys from MainUIManager and need their moves filled in, which plain
  // Register would not do.
  RegisterDialog<UISettingState>(factories, qJ::MainUIManager::UI_SETTING);
  RegisterDialog<UIQuitState>(factories, qJ::MainUIManager::UI_QUIT);
  InstallPayingScreens(factories);
  Register<UIStoreState>(factories, UIStoreState::kKey);
  Register<UIFreeTrainState>(factories, UIFreeTrainState::kKey);
  // Makes the menu's Open go through the version that also releases the level screen's start lock.
  LevelListMenuScreens::Install(world);
  InstallTutorOperations(world);
}

}  // namespace mv::ui
