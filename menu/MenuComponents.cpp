#include "menu/MenuComponents.h"

#include <memory>

#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "ui/MenuScreenFactories.h"

namespace mv::ui {
namespace {

template <class S>
void Register(qJ::MenuScreenFactories& factories, const char* key) {
  factories.Set(
      key, [](const std::string& k, bool hasTopBar) { return std::make_shared<S>(k, hasTopBar); });
}

}  // namespace

void InstallMenuScreens(eng::World& world) {
  qJ::MenuScreenFactories& factories = qJ::MenuScreenFactories::Of(world);
  Register<UILoadingState>(factories, UILoadingState::kKey);
  Register<UIMainPageState>(factories, UIMainPageState::kKey);
}

}  // namespace mv::ui
