#pragma once
#include "app/GameBoot.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "page/PageComponents.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/MemorySettingStore.h"
#include "ui/GameUiComponents.h"

namespace mv::ui::test {

// The framework's headless world with the widget kit, the UI root's and the page system's
// components; a test clicks the buttons the pages made through their click handlers.
class PageTest : public qJ::test::FrameworkTest {
 protected:
  PageTest() {
    game::InstallGameModules(world);  // the scenes and pools name components of every module
    world.SetService<Database::ISettingStore>(std::make_shared<Database::MemorySettingStore>());
  }
};

}  // namespace mv::ui::test
