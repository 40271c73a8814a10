#pragma once

namespace eng {
class World;
}
namespace mv {
struct MenuEntry;
}

namespace qJ {

// The menu scene's screens as the menu's finishing work uses them: the menu's UI-state manager
// (MainUIManager), the level list's start lock and the currency top bar. The menu screens
// install it as a world service; without one, this class's own answers run: opening a screen
// is logged as an error.
class IMenuScreens {
 public:
  virtual ~IMenuScreens() = default;

  // The world's menu screens; this class's own answers when none is installed.
  static IMenuScreens& Of(eng::World& world);

  // Opens the first menu screen: Next(entry.screen) with (levelId, isFirstWin) for the level
  // choice, then the start panel's welcome / daily-gift pop-up when the entry asks for it.
  virtual void Open(const mv::MenuEntry& entry);
  // The level list's start button works again (UILevelModeState::lockStart = false).
  virtual void ClearLevelListLock() {}
  // The currency top bar shows the saved cash, gold and energy.
  virtual void RefreshTopBar() {}
};

}  // namespace qJ
