/*
 * Passes the controller's requests on to the scene's screens: dialogs to a screen manager, counter
 * changes to the top bar and the effect layer. It keeps no state and looks its target up on each
 * call, so a bar or layer that does not exist is simply skipped.
 */
#include "ui/MenuControllerScreens.h"

#include <memory>

#include "engine/core/World.h"
#include "level/PlayingUIManager.h"
#include "ui/MainUIManager.h"
#include "ui/UIEffectManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui {

// The caller's playScene flag alone picks the manager; the loaded scene is not checked here.
bool MenuControllerScreens::Next(bool playScene, const std::string& key, const Messages& messages) {
  if (playScene) return qJ::PlayingUIManager::Instance().Next(key, messages);
  return qJ::MainUIManager::Instance().Next(key, messages);
}

void MenuControllerScreens::RefreshTopBar() {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->Refresh();
}

bool MenuControllerScreens::HasEffectLayer() { return UIEffectManager::Instance() != nullptr; }

void MenuControllerScreens::ShowChange(Counter counter, int num) {
  UIEffectManager* effects = UIEffectManager::Instance();
  if (!effects) return;
  switch (counter) {
    case Counter::Cash:
      effects->ChangeCash(num);
      break;
    case Counter::Gold:
      effects->ChangeGold(num);
      break;
    case Counter::Energy:
      effects->ChangeEnergy(num);
      break;
  }
}

void MenuControllerScreens::Install(eng::World& world) {
  world.SetService<Database::ControllerScreens>(std::make_shared<MenuControllerScreens>());
}

}  // namespace mv::ui
