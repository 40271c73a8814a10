/*
 * Hooks the page system into the engine: one call registers the page manager component, the other
 * puts the loading page behind the ISwitchUi service.
 */
#include "page/PageComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "page/LoadingPageSwitchUi.h"
#include "page/MVUIManager.h"

namespace mv::ui {

void RegisterPageComponents(eng::ComponentRegistry& registry) { registry.Register<MVUIManager>(); }

void InstallLoadingPage(eng::World& world) {
  world.SetService<ISwitchUi>(std::make_shared<LoadingPageSwitchUi>());
}

}  // namespace mv::ui
