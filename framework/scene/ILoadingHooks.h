#pragma once

namespace mv {

class LoadingHelperBase;
struct MenuEntry;

// What the later parts of the game add to the two scenes' loading: their steps and their
// finishing work. One object installed as a world service (the play flow's GameLoadingHooks); a
// world without it loads with the framework's own steps alone and logs that no first menu screen
// can open.
class ILoadingHooks {
 public:
  virtual ~ILoadingHooks() = default;

  // The device can afford the costly extras (scenery, shells, bullet holes).
  virtual bool IsGoodPhone() = 0;

  // --- menu scene ---
  // While the list is built, before any step (the host's input on).
  virtual void BeforeMenuSteps() = 0;
  // After the debug-switch step: tuning values, design tables, controller, menu scenery.
  virtual void AddMenuSteps(LoadingHelperBase& helper, bool goodPhone) = 0;
  // After loading is marked finished and the pages are closed: ad timer, music, top bar, and
  // opening the chosen first screen.
  virtual void FinishMenu(const MenuEntry& entry) = 0;

  // --- play scene ---
  // Before any step is added (the sound service's clip cache).
  virtual void BeforePlaySteps() = 0;
  // After the debug-switch step: tuning values, tables, controller, play services, the level
  // build and its scene-map and light-map steps, sound warm-ups.
  virtual void AddPlaySteps(LoadingHelperBase& helper, bool goodPhone) = 0;
  // The step after the pool warm-ups: the player's parts learn that the level is in place.
  virtual void PlayerReady() = 0;
  // After the pages are closed, before loading is marked finished: the result screen's lock,
  // the HUD screen, the level's start and its first-play bookkeeping.
  virtual void FinishPlay() = 0;
};

}  // namespace mv
