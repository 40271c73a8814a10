/*
 * Queues the menu scene's steps, then on completion closes the pages and opens the first screen.
 * PreLoad fills the list, with the hooks' steps between the debug switches and the closing waits,
 * and returns the routine that runs it. Both methods also work without installed hooks.
 */
#include "framework/scene/MainLoadingHelper.h"

#include "engine/core/Log.h"
#include "framework/debug/DebugConfig.h"
#include "framework/scene/ILoadingHooks.h"
#include "framework/scene/ISwitchUi.h"
#include "framework/scene/MenuEntry.h"
#include "framework/scene/PrintedLoadingPage.h"
#include "framework/scene/SceneManager.h"
#include "framework/singleton/WorldServices.h"

namespace mv {

eng::Routine MainLoadingHelper::PreLoad() {
  ILoadingHooks* hooks = GetWorld().GetService<ILoadingHooks>();
  if (hooks) hooks->BeforeMenuSteps();
  AddProcess([] { qJ::DebugConfig::Instance(); });
  if (hooks) hooks->AddMenuSteps(*this, hooks->IsGoodPhone());
  for (int i = 0; i < kClosingWaits; ++i) AddProcess(Wait(kClosingWait));
  return ProcessC();
}

void MainLoadingHelper::OnFinished() {
  BaseLoadingHelper::OnFinished();
  qJ::WorldServices::Get<ISwitchUi, PrintedLoadingPage>(GetWorld()).CloseAllPages();
  // Choose clears a battleMode it acts on, so it is called once and the result passed on; a second
  // call would give the default entry.
  const MenuEntry entry = MenuEntry::Choose(SceneManager::Instance());
  if (ILoadingHooks* hooks = GetWorld().GetService<ILoadingHooks>())
    hooks->FinishMenu(entry);
  else  // the game installs its hooks; a world without them has no menu screens to open
    eng::Log::Error("no loading hooks are installed: menu screen '", entry.screen, "' cannot open");
}

}  // namespace mv
