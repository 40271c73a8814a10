/*
 * Runs the menu scene's screens: it builds them from a table, opens the loading screen and decides
 * where each step back leads. On the first frame LateInit creates the states, Prepare readies
 * them, and only then does Next open one. Next and Last share the Refused check before handing
 * over to UIManagerBase. The back key passes through BackKeyIgnored, a showing ad and the current
 * screen's own handler before it becomes a plain Last, whose target comes from BackTarget.
 */
#include "ui/MainUIManager.h"

#include <memory>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneSwitcher.h"
#include "framework/ui/IScreenTutorials.h"
#include "level/PlayingUIManager.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "ui/AbsBrumbleGameUIState.h"
#include "ui/LoadingManager.h"
#include "ui/MenuScreenFactories.h"
#include "ui/UIEffectManager.h"
#include "ui/WinTopBar.h"

namespace qJ {

using B = MainUIManager::Back;

// The row order is also the order in which LateInit creates the screens and Prepare readies them.
// A row that names a route must also name its back key, since BackTarget returns that key as the
// target.
const std::array<MainUIManager::Screen, 26>& MainUIManager::Screens() {
  static const std::array<Screen, 26> screens{{
      {UI_CURRENCY, false, true},
      {UI_SETTING, true, false},
      {UI_MAIN_PAGE, false, true, B::WhenNotEntered, UI_LOADING},
      {UI_UPGRADE, false, true},
      {UI_LOADING, false, false, B::WithLoadingManager, UI_QUIT},
      {UI_NOCURRENCY, true, false},
      {UI_DAILY_GIFT, true, false},
      {UI_ENERGY, true, false},
      {UI_CHOOSE_LEVEL, false, true, B::Always, UI_MAIN_PAGE},
      {UI_WEAPON, false, true},
      {UI_STORE, false, true, B::Always, UI_MAIN_PAGE},
      {UI_BUY_BOOSTER, true, false},
      {UI_UNLOCK_WEAPON, true, false},
      {UI_SPIN, false, true},
      {UI_SPIN_REWARD, true, false},
      {UI_SPECIAL_OFFER, true, false},
      {UI_CUSTOMIZE_HUD, false, false},
      {UI_LEVEL_WARN, true, false},
      {UI_QUIT, true, false, B::Always, UI_LOADING},
      {UI_FREE_TRAIN, true, false},
      {UI_NEW_WEAPON, true, false},
      {UI_BOSS_REWARD, true, false},
      {UI_BONUS_199, true, false},
      {UI_VIDEO_REWARD, true, false},
      {UI_INVITE, true, false},
      {UI_DAILY_EVENT, true, false},
  }};
  return screens;
}

// Shorter than the screen table: eight of its rows, such as UI_SPIN and UI_INVITE, are not listed.
// LateInit builds from Screens, not from this list.
const std::array<const char*, 18>& MainUIManager::AllKeys() {
  static const std::array<const char*, 18> keys{
      UI_CURRENCY,      UI_LOADING,     UI_SETTING,       UI_MAIN_PAGE,     UI_UPGRADE,
      UI_NOCURRENCY,    UI_ENERGY,      UI_DAILY_GIFT,    UI_CHOOSE_LEVEL,  UI_WEAPON,
      UI_STORE,         UI_BUY_BOOSTER, UI_UNLOCK_WEAPON, UI_SPECIAL_OFFER, UI_SPIN_REWARD,
      UI_CUSTOMIZE_HUD, UI_LEVEL_WARN,  UI_QUIT};
  return keys;
}

UIManagerBase& MainUIManager::OfLoadedScene() {
  if (mv::SceneManager::Instance().IsPlayingScene()) return PlayingUIManager::Instance();
  return Instance();
}

// The pointer leads into a static table and stays valid. An unknown or empty key gives null, which
// callers must test.
const MainUIManager::Screen* MainUIManager::Row(const std::string& key) {
  for (const Screen& screen : Screens())
    if (key == screen.key) return &screen;
  return nullptr;
}

void MainUIManager::Init() {
  mv::ui::AbsBrumbleGameUIState::SetActiveAll(Owner(), true);
  Database::PMConfig::PMConfigReader::Instance();
  Database::GXController::Instance();
  GetWorld().GetTime().SetTimeScale(1.0f);
}

void MainUIManager::OnFirstFrame() {
  LateInit();
  Prepare();
  Next(UI_LOADING);
}

void MainUIManager::LateInit() {
  mv::ui::AbsBrumbleGameUIState::SetActiveAll(Owner(), true);
  // Cleared before the states it may point to are released, so it is never left dangling.
  currentState = nullptr;
  uiStates.clear();
  order_.clear();
  const MenuScreenFactories& factories = MenuScreenFactories::Of(GetWorld());
  for (const Screen& screen : Screens()) {
    std::shared_ptr<IUIState> state = factories.Make(screen.key, screen.hasTopBar);
    if (!state) continue;  // a screen still to come: moves to it are logged no-ops
    AddState(std::move(state));
    order_.emplace_back(screen.key);
  }
}

void MainUIManager::Prepare() {
  if (auto* tutorials = GetWorld().GetService<IScreenTutorials>()) tutorials->HideMenuTutor();
  for (const std::string& key : order_)
    if (IUIState* state = GetState(key)) state->Prepare();
  if (auto* effects = mv::ui::UIEffectManager::Instance()) effects->Init();
  if (auto* bar = mv::ui::WinTopBar::Instance()) bar->Close();
}

// Refuses only keys that are in the table but have no state. A key unknown to the table passes
// through to UIManagerBase.
bool MainUIManager::Refused(const std::string& key) const {
  if (GetState(key) || !Row(key)) return false;
  eng::Log::Info("menu screens: '", key, "' has no screen yet");
  return true;
}

bool MainUIManager::Next(const std::string& key, const UIMessages& messages) {
  if (Refused(key)) return false;
  return UIManagerBase::Next(key, messages);
}

void MainUIManager::Last(const std::string& key, const UIMessages& messages) {
  const std::string target = key.empty() ? BackTarget() : key;
  if (target.empty() || Refused(target)) return;
  UIManagerBase::Last(target, messages);
}

std::string MainUIManager::BackTarget() const {
  const IUIState* current = CurrentState();
  if (!current) return {};
  const IUIState* from = current->LastState();
  // An empty string stands for "entered from nowhere"; Last then makes no move unless the row
  // supplies a target.
  const std::string entered = from ? from->Key() : std::string();
  const Screen* row = Row(current->Key());
  if (!row) return entered;
  switch (row->route) {
    case Back::EnteredFrom:
      return entered;
    case Back::Always:
      return row->back;
    case Back::WhenNotEntered: {
      // Reached back from a screen whose way back always leads here (the level list the menus
      // open after a level): going back to it would send the player to and fro for ever.
      const Screen* from = Row(entered);
      // Main page entered from UI_CHOOSE_LEVEL: that row always returns to the main page, so back
      // leads to UI_LOADING instead. Entered from UI_WEAPON, which has no fixed way back, it
      // returns to UI_WEAPON.
      const bool child = from && from->route == Back::Always && current->Key() == from->back;
      return entered.empty() || child ? row->back : entered;
    }
    case Back::WithLoadingManager:
      return mv::ui::LoadingManager::Instance() ? row->back : entered;
  }
  return entered;
}

bool MainUIManager::BackKeyIgnored() const {
  auto* tutorials = GetWorld().GetService<IScreenTutorials>();
  if (tutorials && tutorials->IsMenuTutoring()) return true;
  if (auto* bar = mv::ui::WinTopBar::Instance(); bar && !bar->canPress) return true;
  auto* loading = mv::MainLoadingHelper::Existing();
  // A missing loading helper counts as still loading, so the key stays blocked; a missing switcher
  // below counts as not switching.
  if (!loading || !loading->IsLoadingFinished()) return true;
  auto* switcher = mv::SceneSwitcher::Existing();
  return switcher && switcher->IsSwitching();
}

void MainUIManager::OnFrame() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  if (!input || !input->GetKeyUp(eng::KeyCode::Back) || BackKeyIgnored()) return;
  // An ad on show uses up the key press, so the screen beneath it does not move as well.
  if (BrumblePlatform::IsFullScreenShowing() || BrumblePlatform::IsFullScreenSmallIsShowing()) {
    BrumblePlatform::HideAds();
    return;
  }
  // A screen that handles the key itself returns true and stops the default step back. With no
  // current state the cast gives null and Last finds no target.
  if (auto* screen = dynamic_cast<mv::ui::AbsBrumbleGameUIState*>(currentState);
      screen && screen->OnBackKey())
    return;
  Last();
}

}  // namespace qJ
