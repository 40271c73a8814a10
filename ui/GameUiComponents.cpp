#include "ui/GameUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "page/KTUIRoot.h"

namespace mv::ui {

void RegisterGameUiComponents(eng::ComponentRegistry& registry) { registry.Register<KTUIRoot>(); }

}  // namespace mv::ui
