#pragma once
#include <string>

#include "data/model/GXModel.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/UILabel.h"
#include "menu/MenuComponents.h"
#include "menu/UILoadingState.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "ui/MainUIManager.h"
#include "ui/WinTopBar.h"

namespace mv::ui::test {

// The menu scene's screens as the game ships them (Prefabs/MenuScreens under the manager), with
// the real top bar and change labels, after the manager's first frame.
class MenuScreensTest : public ScreenTest {
 protected:
  MenuScreensTest() {
    WinTopBar::isNextTimeRefresh = true;
    // This run's welcome and gift have been and gone, so that returning to the start panel
    // pops nothing over the screens a test opens (the start panel's own tests set these).
    UILoadingState::isFirst = false;
    UILoadingState::isShowDailyBonus = true;
    InstallMenuScreens(world);
    auto screens = world.GetResources().Load<eng::TemplateAsset>("Prefabs/MenuScreens");
    EXPECT_TRUE(screens);
    if (screens) world.Instantiate(screens->Root());
    manager = &qJ::MainUIManager::Instance();
    Frames();  // the manager's first frame
  }
  Database::GXController& Controller() { return Database::GXController::Instance(); }
  Database::GXModel& Model() { return *Controller().model; }
  eng::SceneObject& Bar() { return WinTopBar::Instance()->Owner(); }
  std::string BarText(const char* path) {
    eng::SceneObject* o = Bar().FindChild(path);
    return o ? o->GetComponent<eng::UILabel>()->Text() : "<missing>";
  }
  eng::SceneObject& Labels() { return *manager->Owner().FindChild("changelabels"); }

  qJ::MainUIManager* manager = nullptr;
};

}  // namespace mv::ui::test
