#pragma once
#include "app/GameBoot.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "framework/helpers/IButtonKit.h"
#include "page/PageComponents.h"
#include "tests/framework/FrameworkTest.h"
#include "ui/GameUiComponents.h"

namespace mv::ui::test {

// Buttons made by the page system, with their click handlers kept so a test can click them.
class RecordingButtonKit : public qJ::IButtonKit {
 public:
  std::vector<std::string> buttons;                // object names, in set-up order
  std::vector<std::function<void()>> clicks;
  eng::Component* SetUpButton(eng::SceneObject& object, std::function<void()> onClick) override {
    buttons.push_back(object.Name());
    clicks.push_back(std::move(onClick));
    return &object.GetOrAddComponent<eng::UIButton>();
  }
};

// The framework's headless world with the widget kit, the UI root's and the page system's
// components, and a button kit that writes down the buttons it makes.
class PageTest : public qJ::test::FrameworkTest {
 protected:
  PageTest() {
    game::InstallGameModules(world);  // the scenes and pools name components of every module
    world.SetService<qJ::IButtonKit>(buttons);
  }

  std::shared_ptr<RecordingButtonKit> buttons = std::make_shared<RecordingButtonKit>();
};

}  // namespace mv::ui::test
