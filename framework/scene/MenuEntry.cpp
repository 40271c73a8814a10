/*
 * Turns the "Main" scene parameter into the first menu screen; a missing parameter asks for the
 * daily bonus, and an unmatched battleMode keeps the entry's defaults.
 */
#include "framework/scene/MenuEntry.h"

#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"

namespace mv {

MenuEntry MenuEntry::Choose(SceneManager& scenes) {
  MenuEntry entry;
  auto param = scenes.GetSceneParam<MySceneParm>(SceneName::Main);
  if (!param) {
    entry.popDailyBonus = true;
    return entry;
  }
  if (param->battleMode == "back" && param->levelId != kDailyEventLevel) {
    entry.screen = kChooseLevel;
    entry.withLevel = true;
    entry.levelId = param->levelId;
    entry.isFirstWin = param->isFirstWin;
  } else if (param->battleMode == "back") {
    entry.screen = kMainPage;
  } else if (param->battleMode == "train_hp") {
    entry.screen = kStore;
  } else {
    return entry;
  }
  // Reached only when a mode was acted on; clearing it keeps the same parameter from choosing that
  // screen again.
  param->battleMode.clear();
  return entry;
}

}  // namespace mv
