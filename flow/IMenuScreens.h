#pragma once

namespace mv {
struct MenuEntry;
}

namespace qJ {

// The menu scene's screens as the menu's finishing work uses them: the menu's UI-state manager
// (MainUIManager) and the currency top bar. The menu screens install it as a world service; a
// world without them has none, and the menu's finish then logs that no screen can open.
class IMenuScreens {
 public:
  virtual ~IMenuScreens() = default;

  // Opens the first menu screen: Next(entry.screen) with (levelId, isFirstWin) for the level
  // choice, then the start panel's welcome / daily-gift pop-up when the entry asks for it. Where
  // the menu has its level list, the list's start button works again (UILevelModeState::lockStart).
  virtual void Open(const mv::MenuEntry& entry) = 0;
  // The currency top bar shows the saved cash, gold and energy.
  virtual void RefreshTopBar() = 0;
};

}  // namespace qJ
