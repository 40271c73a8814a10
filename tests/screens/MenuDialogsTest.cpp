// The menu's settings and quit dialogs on the game's own pages, opened over a screen of a
// stand-in manager and worked by taps: every switch and the slider are saved as they change and
// start from the saved values next time; the credits view and its reset; Yes saves and quits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "data/sound/ISettingAnalytics.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/ui/AbsUIManager.h"
#include "platform/bridge/PlatformSession.h"
#include "platform/controller/GXController.h"
#include "platform/messages/VantorHandler.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/MemorySettingStore.h"
#include "tests/support/QuietScreenState.h"
#include "tests/support/TestHost.h"
#include "tests/support/UITestPointer.h"
#include "ui/AbsPanelState.h"
#include "ui/UIQuitState.h"
#include "ui/UISettingState.h"

namespace mv::ui::test {
namespace {

// The menu scene's manager as these dialogs need it: a start panel and the two dialogs.
class MenuStandIn : public qJ::AbsUIManager<MenuStandIn> {
 public:
  template <class S>
  static void Describe(S&) {}

 protected:
  // Adds no states: Build() adds and prepares them itself, once both dialog pages exist under the
  // root.
  void Init() override {}
};

// Copies each reported control name into a string of its own, since the view passed in need not
// outlive the call, and keeps them in call order so a test can compare the whole sequence.
struct RecordedAnalytics : Database::ISettingAnalytics {
  std::vector<std::string> actions;
  void Setting_Action(std::string_view control) override { actions.emplace_back(control); }
};

// The services live in the fixture while Build() replaces the manager, the pages and the states. A
// second Build() therefore acts as the next scene load for the same player: new screens, same
// saved values.
class MenuDialogs : public ScreenTest {
 protected:
  // The store, the analytics and the host are in place before the first Build(), so the dialogs
  // can find them while they are being prepared.
  MenuDialogs() {
    world.SetService<Database::ISettingStore>(saved);
    world.SetService<Database::ISettingAnalytics>(analytics);
    qJ::PlatformSession::Install(world, host);
    Build();
  }
  // The dialogs as a menu-scene load builds them, the start panel open.
  void Build() {
    // On a rebuild the old pages go first, because pages are looked up by name and a leftover one
    // could be found in place of the new. On the first call the manager is still null and is
    // skipped.
    for (const char* key : {"settingpanel", "quitpanel"})
      if (eng::SceneObject* old = root->FindChild(key)) world.Destroy(old);
    if (manager) world.Destroy(&manager->Owner());
    Frames();
    AddPanel("loadingstartpanel");
    for (const char* page : {"UIPage/settingpanel", "UIPage/quitpanel"}) {
      auto asset = world.GetResources().Load<eng::TemplateAsset>(page);
      ASSERT_TRUE(asset) << page;
      world.Instantiate(asset->Root(), root);
    }
    manager = &MenuStandIn::Instance();
    auto start = std::make_shared<QuietScreenState<AbsPanelState>>("loadingstartpanel", false);
    setting = std::make_shared<UISettingState>("settingpanel", false);
    quit = std::make_shared<UIQuitState>("quitpanel", false);
    // The moves capture the fixture, not the manager's address, so each call goes to whichever
    // manager the member points to at that moment.
    const MenuDialogMoves moves{[this](const std::string& key) { return manager->Next(key); },
                                [this] { manager->Last(); },
                                [this] { return manager->CurrentStateKey(); },
                                [this](const std::string& key) { return manager->GetState(key); }};
    // Both dialogs get their moves before they are added and prepared, so neither is ever opened
    // without a way back.
    setting->moves = moves;
    quit->moves = moves;
    for (const auto& state : std::vector<std::shared_ptr<qJ::IUIState>>{start, setting, quit}) {
      manager->AddState(state);
      state->Prepare();
    }
    // With the start panel current, a dialog opened next has a screen to return to.
    ASSERT_TRUE(manager->Next("loadingstartpanel"));
    Frames(2);
  }
  // A failed assertion here leaves only this helper, not the test that called it.
  void Open(const char* key) {
    ASSERT_TRUE(manager->Next(key));
    Frames(4);  // past the pop
  }
  // The page must exist, as the result is not checked for null. A reference taken before Build()
  // is dead after it, because Build() destroys the page.
  eng::SceneObject& Page(const char* key) { return *root->FindChild(key); }
  // Asks about the whole hierarchy: a widget whose own flag is on still counts as hidden while one
  // of its parents is off.
  bool Shown(const char* key, const char* path) {
    return Page(key).FindChild(path)->ActiveInHierarchy();
  }

  std::shared_ptr<Database::MemorySettingStore> saved =
      std::make_shared<Database::MemorySettingStore>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
  std::shared_ptr<vq::SDK::TestHost> host = std::make_shared<vq::SDK::TestHost>();
  std::shared_ptr<UISettingState> setting;
  std::shared_ptr<UIQuitState> quit;
  // Not owned: the manager belongs to the world, and each Build() points this at the new one.
  MenuStandIn* manager = nullptr;
  eng::UITestPointer pointer{world, [this] { Frames(); }};
};

TEST_F(MenuDialogs, ThePagesHoldTheirContracts) {
  // Compares with an empty list instead of testing for emptiness, so a failure prints every
  // problem found on the page.
  for (const eng::PageContract& contract : {UISettingState::Contract(), UIQuitState::Contract()})
    EXPECT_EQ(contract.CheckTemplate(world.GetResources()), std::vector<std::string>{});
}

TEST_F(MenuDialogs, EverySettingIsSavedAsItChangesAndStartsSavedNextTime) {
  Open("settingpanel");
  eng::SceneObject& page = Page("settingpanel");
  // One tap flips each switch from its first-run value: music, effects and notifications go off,
  // the static joystick goes on. The store is read before the dialog closes, so the saving cannot
  // come from Close.
  for (const char* toggle : {UISettingState::kMusicToggle, UISettingState::kSfxToggle,
                             UISettingState::kNotificationToggle, UISettingState::kJoystickToggle})
    EXPECT_NE(pointer.Tap(page, toggle), nullptr) << toggle;
  EXPECT_FALSE(saved->music);
  EXPECT_FALSE(saved->sfx);
  EXPECT_FALSE(saved->notification);
  EXPECT_TRUE(saved->staticJoystick);
  EXPECT_EQ(analytics->actions,
            (std::vector<std::string>{"Music", "Sfx", "Notification", "Joystick"}));
  EXPECT_NE(pointer.Tap(page, UISettingState::kCloseButton), nullptr);
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), "loadingstartpanel");
  EXPECT_FALSE(page.ActiveSelf());

  Build();  // the next menu-scene load
  // Build() has replaced the state, so these are new widgets, read without opening the dialog.
  // They can match the earlier taps only through the store.
  EXPECT_FALSE(setting->settings.music->Value());
  EXPECT_FALSE(setting->settings.sfx->Value());
  EXPECT_FALSE(setting->settings.notification->Value());
  EXPECT_TRUE(setting->settings.staticJoystick->Value());
  // Still the four reports from the taps: putting the saved values into the switches must not
  // count as a change.
  EXPECT_EQ(analytics->actions.size(), 4u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuDialogs, TheCreditsShowAloneAndTheNextOpeningShowsTheSettings) {
  Open("settingpanel");
  eng::SceneObject& page = Page("settingpanel");
  // Looks the label up on every call, so each check reads the text as it is then.
  const auto title = [&] {
    return page.FindChild("setting_title_setting")->GetComponent<eng::UILabel>()->Text();
  };
  EXPECT_FALSE(Shown("settingpanel", UISettingState::kCredits));
  ASSERT_NE(pointer.Tap(page, UISettingState::kCreditButton), nullptr);
  EXPECT_EQ(title(), "CREDIT");
  EXPECT_TRUE(Shown("settingpanel", UISettingState::kCredits));
  // The music checkbox stands for the settings view, which must give way to the credits, while
  // Close stays usable in both.
  EXPECT_FALSE(Shown("settingpanel", "setting_music_checkbox"));
  EXPECT_TRUE(Shown("settingpanel", UISettingState::kCloseButton));
  ASSERT_NE(pointer.Tap(page, UISettingState::kCloseButton), nullptr);
  Frames(2);
  // No rebuild in between, so it is the reopening itself that must bring the settings view back.
  Open("settingpanel");
  EXPECT_EQ(title(), "SETTING");
  EXPECT_FALSE(Shown("settingpanel", UISettingState::kCredits));
  EXPECT_TRUE(Shown("settingpanel", "setting_music_checkbox"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuDialogs, QuitSavesBeforeTheGameQuitsAndStayGoesBack) {
  Open("quitpanel");
  EXPECT_FALSE(Shown("quitpanel", UIQuitState::kAdLayout));
  // Button paths start at the layout without an ad, the one in use here.
  const std::string at = std::string(UIQuitState::kNoAdLayout) + "/";
  ASSERT_NE(pointer.Tap(Page("quitpanel"), (at + UIQuitState::kNoButton).c_str()), nullptr);
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), "loadingstartpanel");
  EXPECT_FALSE(world.QuitRequested());

  Open("quitpanel");
  // Changing the cash leaves something unsaved. Without the check below, the final one would pass
  // even if Yes saved nothing.
  Database::GXController::Instance().model->SetCash(4321);
  const eng::PreferenceStore* store = world.GetService<eng::PreferenceStore>();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->HasUnsavedChanges());
  ASSERT_NE(pointer.Tap(Page("quitpanel"), (at + UIQuitState::kYesButton).c_str()), nullptr);
  EXPECT_TRUE(world.QuitRequested());
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Opened over the settings dialog, the quit dialog still goes back to the start panel; a
// full-screen ad closing over it closes it too, and one closing elsewhere changes nothing.
TEST_F(MenuDialogs, QuitGoesBackToTheStartPanelAlsoWhenAnAdClosesOverIt) {
  Open("settingpanel");
  Open("quitpanel");
  ASSERT_EQ(manager->CurrentStateKey(), "quitpanel");
  // The way back skips the settings dialog, although that was the screen current when the quit
  // dialog opened.
  EXPECT_EQ(quit->LastState(), manager->GetState("loadingstartpanel"));
  // Arrives as a message from the host, addressed by object name, so the handler's own route to
  // the dialog is exercised too.
  host->Deliver(qJ::VantorHandler::kObjectName, "Handle", "onFullScreenClosed");
  Frames(3);
  EXPECT_EQ(manager->CurrentStateKey(), "loadingstartpanel");
  EXPECT_FALSE(Page("quitpanel").ActiveSelf());

  // The same message with the settings dialog current must leave it open: only the quit dialog
  // reacts.
  Open("settingpanel");
  host->Deliver(qJ::VantorHandler::kObjectName, "Handle", "onFullScreenClosed");
  Frames(3);
  EXPECT_EQ(manager->CurrentStateKey(), "settingpanel");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
