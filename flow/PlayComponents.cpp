/*
 * Connects the play flow to the engine: one call registers the fade component, the other gives a
 * world its loading hooks.
 */
#include "flow/PlayComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "flow/GameLoadingHooks.h"
#include "flow/TransitionManager.h"

namespace qJ {

void RegisterPlayComponents(eng::ComponentRegistry& registry) { registry.Register<TransitionManager>(); }

void InstallPlay(eng::World& world) { world.SetService<mv::ILoadingHooks>(std::make_shared<GameLoadingHooks>()); }

}  // namespace qJ
