#include "framework/scene/MainLoadingHelper.h"

#include "framework/debug/DebugConfig.h"
#include "framework/scene/ILoadingHooks.h"
#include "framework/scene/ISwitchUi.h"
#include "framework/scene/MenuEntry.h"
#include "framework/scene/PrintedLoadingPage.h"
#include "framework/scene/SceneManager.h"
#include "framework/singleton/WorldServices.h"

namespace mv {

eng::Routine MainLoadingHelper::PreLoad() {
  ILoadingHooks& hooks = qJ::WorldServices::Get<ILoadingHooks>(GetWorld());
  hooks.BeforeMenuSteps();
  AddProcess([] { qJ::DebugConfig::Instance(); });
  hooks.AddMenuSteps(*this, hooks.IsGoodPhone());
  for (int i = 0; i < kClosingWaits; ++i) AddProcess(Wait(kClosingWait));
  return ProcessC();
}

void MainLoadingHelper::OnFinished() {
  BaseLoadingHelper::OnFinished();
  qJ::WorldServices::Get<ISwitchUi, PrintedLoadingPage>(GetWorld()).CloseAllPages();
  qJ::WorldServices::Get<ILoadingHooks>(GetWorld()).FinishMenu(MenuEntry::Choose(SceneManager::Instance()));
}

}  // namespace mv
