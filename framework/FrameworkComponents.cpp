/*
 * Hands the framework's component types to the engine's registry in one place. They cover
 * launching and switching scenes, the two loading helpers, routines, pools and caches, debug
 * settings and time counting. The call passes types only and keeps no state of its own.
 */
#include "framework/FrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/cache/AutoDestroyInTime.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/MvPoolSupport.h"
#include "framework/cache/ResourceHelper.h"
#include "framework/cache/SceneObjectCache.h"
#include "framework/cache/TempContainer.h"
#include "framework/cache/TemplateManager.h"
#include "framework/debug/DebugConfig.h"
#include "framework/debug/GlobalReference.h"
#include "framework/routine/Handler.h"
#include "framework/scene/GameLaunch.h"
#include "framework/scene/MainLoadingHelper.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneSwitcher.h"
#include "framework/time/TimeCounter.h"

namespace qJ {

void RegisterFrameworkComponents(eng::ComponentRegistry& registry) {
  // A new framework component needs its own line in this list, or content cannot name it. The
  // loading hooks are absent because they are installed as a world service, not placed as a
  // component.
  registry.Register<mv::GameLaunch>();
  registry.Register<mv::SceneSwitcher>();
  registry.Register<mv::MainLoadingHelper>();
  registry.Register<mv::PlayLoadingHelper>();
  registry.Register<Handler>();
  registry.Register<TemplateManager>();
  registry.Register<ResourceHelper>();
  registry.Register<MvObjectPool>();
  registry.Register<MvPoolSupport>();
  registry.Register<AutoDestroyInTime>();
  registry.Register<SceneObjectCache>();
  registry.Register<TempContainer>();
  registry.Register<DebugConfig>();
  registry.Register<GlobalReference>();
  registry.Register<TimeCounter>();
}

}  // namespace qJ
