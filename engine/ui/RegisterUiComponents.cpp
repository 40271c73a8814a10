/*
 * Registers the whole kit by running its three parts in turn.
 */
#include "engine/ui/RegisterUiComponents.h"

namespace eng {

void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterUiWidgets(registry);
  RegisterUiControls(registry);
  RegisterUiTweens(registry);
}

}  // namespace eng
