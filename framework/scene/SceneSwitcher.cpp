/*
 * Runs a scene change as one routine that spans many frames. EnterScene picks the loading helper,
 * sets the busy flag and starts EnterC, which clears the caches, takes the scene loads in turn and
 * then relays the helper's steps. The stages write a shared progress value, and OnFrame passes it
 * to the loading page while isLoading is set. OnFinished ends a normal switch and Abandon a broken
 * one; both clear the busy flag that refuses overlapping requests.
 */
#include "framework/scene/SceneSwitcher.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateManager.h"
#include "framework/routine/RoutineRelay.h"
#include "framework/scene/CfgSceneSwicher.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/PrintedLoadingPage.h"
#include "framework/scene/SceneName.h"
#include "framework/singleton/WorldServices.h"

namespace mv {

ISwitchUi& SceneSwitcher::Ui() { return qJ::WorldServices::Get<ISwitchUi, PrintedLoadingPage>(GetWorld()); }

void SceneSwitcher::EnterScene(const std::string& sceneName) {
  if (switching_) {
    eng::Log::Warning("scene switch to '", sceneName, "' refused: the switch to '", targetSceneName,
                      "' is still under way");
    return;
  }
  LoadingHelperBase* helper = nullptr;
  if (sceneName == SceneName::Main) helper = &MainLoadingHelper::Instance();
  else if (sceneName == SceneName::Play) helper = &PlayLoadingHelper::Instance();
  if (!helper) {
    eng::Log::Error("scene switch to '", sceneName, "' refused: only \"", SceneName::Main, "\" and \"",
                    SceneName::Play, "\" can be entered");
    return;
  }
  switching_ = true;
  targetSceneName = sceneName;
  isLoading = false;
  try {
    Ui().SetTopBarCanPress(false);
    // The closing waits count game seconds, so a time scale left at 0 would hold them for ever.
    GetWorld().GetTime().SetTimeScale(1.0f);
    eng::Log::Info("scene switch to '", sceneName, "' begins");
    StartRoutine(EnterC(sceneName, eng::Handle<LoadingHelperBase>(helper)));
  } catch (const std::exception& e) {
    Abandon(e.what());
  } catch (...) {
    Abandon("an exception that is no standard one");
  }
}

void SceneSwitcher::Abandon(const std::string& why) {
  // The routine's guard and the handlers in EnterScene may both report one failure; the first
  // report clears the flag and the second stops here.
  if (!switching_) return;
  eng::Log::Error("scene switch to '", targetSceneName, "' broke off (", why,
                  "); the next switch may start");
  switching_ = false;
  isLoading = false;
  try {
    Ui().SetTopBarCanPress(true);
  } catch (...) {
    eng::Log::Error("scene switch: the top bar could not be unlocked after the broken switch");
  }
}

void SceneSwitcher::OnFrame() {
  if (isLoading) Ui().UpdateLoadingProgress(progress);
}

void SceneSwitcher::DirtyClear() {
  // Existing() is asked so that clearing does not create a manager merely to empty it.
  if (auto* templates = qJ::TemplateManager::Existing()) templates->Clear();
  if (auto* pool = qJ::MvObjectPool::Existing()) pool->Clear();
  ISwitchUi& ui = Ui();
  ui.ClearPagesOnLoading();
  ui.ShowLoadingPage();
  isLoading = true;
  // A finished switch leaves 1.1 here, which would show the new bar as full.
  progress = 0.0f;
}

// The name is taken by value because the routine outlives the caller's string, and the helper as a
// handle because it may be removed between frames.
eng::Routine SceneSwitcher::EnterC(std::string sceneName, eng::Handle<LoadingHelperBase> helper) {
  using Cfg = CfgSceneSwicher;
  // However the routine ends (an exception outside the loading steps, the routine stopped), the
  // switch is over: the flag must not refuse every later switch.
  struct EndGuard {
    eng::Handle<SceneSwitcher> self;
    ~EndGuard() {
      if (self) self->Abandon("its routine ended before the finish");
    }
  } endGuard{eng::Handle<SceneSwitcher>(this)};
  DirtyClear();
  eng::World& world = GetWorld();
  eng::AsyncOperation transit = world.LoadSceneAsync(Cfg::Transit);
  while (!transit.IsDone()) {
    progress = transit.Progress() * Cfg::f1;
    co_yield nullptr;
  }
  // Unloading sits between the two scene loads, so assets that only the old scene used can go
  // before the target's come in.
  eng::AsyncOperation unload = world.GetResources().UnloadUnusedAssets();
  while (!unload.IsDone()) {
    progress = Cfg::f1 + unload.Progress() * Cfg::f2;
    co_yield nullptr;
  }
  eng::AsyncOperation target = world.LoadSceneAsync(sceneName);
  while (!target.IsDone()) {
    progress = (Cfg::f1 + Cfg::f2) + target.Progress() * Cfg::f3;
    co_yield nullptr;
  }
  if (target.Failed()) eng::Log::Error("scene switch: scene '", sceneName, "' did not load");
  if (helper) {
    helper->ClearProcess();
    eng::Routine steps = PreLoad(*helper);  // named: g++ 12 mishandles temporaries in a yield
    co_yield std::move(steps);
  }
  progress = 1.1f;
  for (int i = 0; i < kTailWaits; ++i) co_yield eng::WaitForSeconds{kTailWait};
  endGuard.self = nullptr;  // the finish below ends the switch, and may start the next one
  OnFinished([helper] {
    if (helper) helper->OnFinished();
  });
}

eng::Routine SceneSwitcher::PreLoad(LoadingHelperBase& helper) {
  eng::Routine steps;
  // A standard exception while listing the steps is logged and the switch goes on; any other kind
  // passes into EnterC, whose guard abandons the switch.
  try {
    steps = helper.PreLoad();
  } catch (const std::exception& e) {
    eng::Log::Error("loading steps of '", helper.Owner().Name(), "' could not be listed: ", e.what());
  }
  const eng::Handle<LoadingHelperBase> guard(&helper);
  return qJ::RoutineRelay(std::move(steps), qJ::RelayHooks{.name = helper.Owner().Name(), .afterYield = [this, guard] {
    // Helper progress 0 puts the bar at 1 - f4, 0.5 at 1 - f4 / 2, and 1 at 1.0.
    if (guard) progress = (1.0f - CfgSceneSwicher::f4) + guard->Progress() * CfgSceneSwicher::f4;
  }});
}

void SceneSwitcher::OnFinished(const std::function<void()>& onFinished) {
  // Cleared before the action, which may close the pages, so OnFrame sends them no more progress.
  isLoading = false;
  try {
    if (onFinished) onFinished();
  } catch (const std::exception& e) {
    eng::Log::Error("finishing action of the switch to '", targetSceneName, "' failed: ", e.what());
  } catch (...) {
    eng::Log::Error("finishing action of the switch to '", targetSceneName,
                    "' failed with no standard exception");
  }
  Ui().SetTopBarCanPress(true);
  // Cleared after the action, so a switch requested from inside it is still refused.
  switching_ = false;
  eng::Log::Info("scene switch to '", targetSceneName, "' finished");
}

}  // namespace mv
