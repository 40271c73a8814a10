/*
 * Opens the menu's entry screen and redraws the top bar when there is one.
 */
#include "ui/MenuScreens.h"

#include <memory>

#include "engine/core/World.h"
#include "framework/scene/MenuEntry.h"
#include "ui/MainUIManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui {

void MenuScreens::Open(const mv::MenuEntry& entry) {
  qJ::UIMessages messages;
  // The order matters to the receiving screen: level id, then first-win flag. Without a level the
  // messages stay empty.
  if (entry.withLevel) messages = {entry.levelId, entry.isFirstWin};
  qJ::MainUIManager::Instance().Next(entry.screen, messages);
}

void MenuScreens::RefreshTopBar() {
  if (WinTopBar* bar = WinTopBar::Instance()) bar->Refresh();
}

void MenuScreens::Install(eng::World& world) {
  world.SetService<qJ::IMenuScreens>(std::make_shared<MenuScreens>());
}

}  // namespace mv::ui
