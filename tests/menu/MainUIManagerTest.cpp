// The menu scene's screen manager: the screens it builds on its first frame, the back key's
// routes as a table, the conditions that make the back key dead, and a player's taps from the
// start panel to the main page and back to the quit dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UILoadingState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/QuietScreenState.h"
#include "tests/support/UITestPointer.h"
#include "ui/AbsDialogState.h"
#include "ui/LoadingManager.h"
#include "ui/MenuScreenFactories.h"
#include "ui/UIEffectManager.h"
#include "ui/UIQuitState.h"

namespace mv::ui::test {
namespace {

using qJ::MainUIManager;

TEST_F(MenuScreensTest, TheFirstFrameBuildsTheScreensThatExistAndOpensTheStartPanel) {
  // In the table's order; the other keys wait for their screens.
  EXPECT_EQ(manager->Order(),
            (std::vector<std::string>{
                "currencyspanel",    "settingpanel",      "mainpanel",       "upgradepanel",
                "loadingstartpanel", "nocurrencypanel",   "dailygiftpanel",  "energypanel",
                "levelmodepanel",    "weaponpanel",       "storepanel",      "buyboosterpanel",
                "unlockweaponpanel", "spinpanel",         "spinrewardpanel", "salepanel",
                "customizehudpanel", "levelwarningpanel", "quitpanel",       "trainpanel",
                "newweaponpanel",    "bossrewardpanel",   "bonus199panel",   "videorewardpanel",
                "invitepanel",       "dailyeventpanel"}));
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
  EXPECT_TRUE(manager->Owner().FindChild(MainUIManager::UI_LOADING)->ActiveSelf());
  EXPECT_FALSE(manager->Owner().FindChild(MainUIManager::UI_MAIN_PAGE)->ActiveSelf());
  EXPECT_FALSE(Bar().ActiveSelf());
  for (const char* label : {"buck", "gold", "energy"})
    EXPECT_FALSE(Labels().FindChild(label)->ActiveSelf()) << label;
  EXPECT_EQ(MainUIManager::Screens().size(), 26u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The menu with its loading finished, the scene's LoadingManager and, for the routes that need
// them, plain stand-ins for the level list, the weapon screen and the store.
class BackKey : public MenuScreensTest {
 protected:
  void SetUp() override {
    qJ::MenuScreenFactories& factories = qJ::MenuScreenFactories::Of(world);
    for (const char* key :
         {MainUIManager::UI_CHOOSE_LEVEL, MainUIManager::UI_WEAPON, MainUIManager::UI_STORE})
      factories.Set(key, [](const std::string& k, bool topBar) {
        return std::make_shared<QuietScreenState<AbsPanelState>>(k, topBar);
      });
    manager->LateInit();
    manager->Prepare();
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    loadingManager = &world.CreateObject("LoadingManager").AddComponent<LoadingManager>();
    ASSERT_TRUE(manager->Next(MainUIManager::UI_LOADING));
    Frames(3);
  }
  void Go(const std::string& key) {
    ASSERT_TRUE(manager->Next(key)) << key;
    Frames(3);
  }
  void PressBack() {
    eng::Input::Of(world)->InjectKeyDown(eng::KeyCode::Back);
    eng::Input::Of(world)->InjectKeyUp(eng::KeyCode::Back);  // released the frame after
    Frames(4);
  }
  bool Logged(const std::string& fragment) {
    for (const std::string& line : infos)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  LoadingManager* loadingManager = nullptr;
  std::vector<std::string> infos;
  int logId =
      eng::Log::AddCallback([this](eng::LogLevel, const std::string& m) { infos.push_back(m); });
  ~BackKey() override { eng::Log::RemoveCallback(logId); }
};

TEST_F(BackKey, LeadsAlongEachScreensRoute) {
  struct Case {
    const char* what;
    std::vector<std::string> path;  // the screens opened from the start panel, in order
    std::string expected;           // where the back key leads
  };
  const Case cases[] = {
      {"main page from the start panel", {"mainpanel"}, "loadingstartpanel"},
      {"level list from the main page", {"mainpanel", "levelmodepanel"}, "mainpanel"},
      {"level list from the weapon screen",
       {"mainpanel", "weaponpanel", "levelmodepanel"},
       "mainpanel"},
      {"store from the level list", {"mainpanel", "levelmodepanel", "storepanel"}, "mainpanel"},
      {"weapon screen from the level list",
       {"mainpanel", "levelmodepanel", "weaponpanel"},
       "levelmodepanel"},
      // Back on a screen that it opened itself keeps where the main page came from.
      {"main page again from the weapon screen",
       {"mainpanel", "weaponpanel", "mainpanel"},
       "loadingstartpanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& key : c.path) Go(key);
    EXPECT_EQ(manager->BackTarget(), c.expected);
    PressBack();
    EXPECT_EQ(manager->CurrentStateKey(), c.expected);
    if (manager->CurrentStateKey() != MainUIManager::UI_LOADING)
      manager->Last(MainUIManager::UI_LOADING);
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
  }
}

// After a level the menus open on the level list, whose way back is the main page: the main page
// then goes back to the start panel, not to the list again.
TEST_F(BackKey, TheMainPageReachedBackFromTheListAfterALevelLeadsToTheStartPanel) {
  Go(MainUIManager::UI_CHOOSE_LEVEL);
  PressBack();
  ASSERT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  EXPECT_EQ(manager->BackTarget(), MainUIManager::UI_LOADING);
  PressBack();
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
}

// At the root the back key opens the quit dialog, and on the dialog it goes back to the start
// panel. Without the scene's LoadingManager the start panel goes back the usual way.
TEST_F(BackKey, OnTheStartPanelOpensTheQuitDialog) {
  EXPECT_EQ(manager->BackTarget(), MainUIManager::UI_QUIT);
  PressBack();
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_QUIT);
  EXPECT_TRUE(manager->Owner().FindChild(MainUIManager::UI_QUIT)->ActiveSelf());
  PressBack();
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
  world.Destroy(loadingManager);
  Frames();
  EXPECT_EQ(manager->BackTarget(), "");
}

TEST_F(BackKey, IsDeadWhileTheMenuCannotGoBack) {
  Go(MainUIManager::UI_MAIN_PAGE);
  struct Case {
    const char* what;
    std::function<void(bool)> set;  // true: the condition holds
  };
  const Case cases[] = {
      {"the top bar is locked", [](bool on) { WinTopBar::Instance()->canPress = !on; }},
      {"the menu is still loading",
       [](bool on) { mv::MainLoadingHelper::Instance().isLoadingFinished = !on; }},
      {"a tutorial step shows", [this](bool on) { tutorials->menuTutoring = on; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(true);
    PressBack();
    EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
    c.set(false);
  }
  PressBack();
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
}

// A player's taps on the real widgets, frame by frame: start, then the top bar's back button,
// then the phone's back key on the start panel.
TEST_F(BackKey, TapsFromTheStartPanelToTheMainPageAndBackToTheQuitDialog) {
  eng::UITestPointer pointer(world, [this] { Frames(); });
  eng::SceneObject& screens = manager->Owner();
  ASSERT_TRUE(pointer.Tap(screens, std::string("loadingstartpanel/") + UILoadingState::strStart));
  Frames(3);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_MAIN_PAGE);
  EXPECT_TRUE(Bar().ActiveSelf());
  EXPECT_FALSE(screens.FindChild(MainUIManager::UI_LOADING)->ActiveSelf());
  ASSERT_TRUE(pointer.Tap(Bar(), WinTopBar::strBack));
  Frames(3);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
  EXPECT_FALSE(Bar().ActiveSelf());
  PressBack();
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_QUIT);
  // No keeps the player in the game, back on the start panel.
  Frames(10);  // past the dialog's pop
  ASSERT_TRUE(pointer.Tap(*screens.FindChild(MainUIManager::UI_QUIT),
                          std::string(UIQuitState::kNoAdLayout) + "/" + UIQuitState::kNoButton));
  Frames(3);
  EXPECT_EQ(manager->CurrentStateKey(), MainUIManager::UI_LOADING);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
