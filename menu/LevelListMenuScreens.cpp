/*
 * Clears the level screen's shared start lock before handing the entry to the base class, and can
 * register itself as the world's menu-screen service.
 */
#include "menu/LevelListMenuScreens.h"

#include <memory>

#include "engine/core/World.h"
#include "menu/UILevelModeState.h"

namespace mv::ui {

void LevelListMenuScreens::Open(const mv::MenuEntry& entry) {
  UILevelModeState::lockStart = false;
  MenuScreens::Open(entry);
}

void LevelListMenuScreens::Install(eng::World& world) {
  world.SetService<qJ::IMenuScreens>(std::make_shared<LevelListMenuScreens>());
}

}  // namespace mv::ui
