// The pause screen on the game's own page: pausing stops game time until the player resumes,
// and the switches and the slider save each change at once, reach the joystick, and start
// from the saved values when the screens are built again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/GXModel.h"
#include "data/sound/IJoystickMode.h"
#include "data/sound/ISettingAnalytics.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "flow/GameLoop.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/MemorySettingStore.h"
#include "tests/support/UITestPointer.h"
#include "ui/ResultPlayScreens.h"
#include "ui/UIPauseState.h"

namespace mv::ui::test {
namespace {

using qJ::PlayingUIManager;

struct RecordedAnalytics : Database::ISettingAnalytics {
  std::vector<std::string> actions;
  void Setting_Action(std::string_view control) override { actions.emplace_back(control); }
};

struct RecordedJoystick : Database::IJoystickMode {
  std::vector<bool> dynamic;
  void SetDynamic(bool isDynamic) override { dynamic.push_back(isDynamic); }
};

class PauseScreen : public ScreenTest {
 protected:
  PauseScreen() {
    world.SetService<Database::ISettingStore>(saved);
    world.SetService<Database::ISettingAnalytics>(analytics);
    world.SetService<Database::IJoystickMode>(joystick);
    mv::ui::ResultPlayScreens::Install(world);  // the in-play actions' way to the screens
    BuildScreens();
  }
  // The play scene's screens as a level load builds them, the HUD open.
  void BuildScreens() {
    if (screens_) world.Destroy(screens_.Get());
    Frames();
    auto page = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    ASSERT_TRUE(page);
    screens_ = &world.Instantiate(page->Root());
    Frames();  // the manager's first frame
    manager = &PlayingUIManager::Instance();
    ASSERT_TRUE(manager->Next(PlayingUIManager::UI_PLAYING));
    Frames(2);
  }
  eng::SceneObject& Panel() { return *manager->Owner().FindChild(PlayingUIManager::UI_PAUSE); }
  void Pause() {
    qJ::GameLoop::Instance().Pause();
    Frames(2);
    ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PAUSE);
  }
  eng::SceneObject* Tap(const char* path) { return pointer.Tap(Panel(), path); }

  std::shared_ptr<Database::MemorySettingStore> saved =
      std::make_shared<Database::MemorySettingStore>();
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
  std::shared_ptr<RecordedJoystick> joystick = std::make_shared<RecordedJoystick>();
  eng::UITestPointer pointer{world, [this] { Frames(); }};
  PlayingUIManager* manager = nullptr;

 private:
  eng::Handle<eng::SceneObject> screens_;
};

TEST_F(PauseScreen, GameTimeStandsStillUntilResume) {
  Pause();
  EXPECT_TRUE(UIPauseState::isPausing);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  const double before = world.GetTime().GameTime();
  Frames(8);
  EXPECT_EQ(world.GetTime().GameTime(), before);

  EXPECT_NE(Tap(UIPauseState::kResumeButton), nullptr);
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_FALSE(UIPauseState::isPausing);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  Frames(4);
  EXPECT_GT(world.GetTime().GameTime(), before);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PauseScreen, TheLayoutEditorRunsAtNormalSpeedAndItsReturnPausesAgain) {
  Pause();
  EXPECT_NE(Tap(UIPauseState::kCustomizeHudButton), nullptr);
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_CUSTOMIZE_HUD);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_FALSE(UIPauseState::isPausing);
  manager->Last();
  Frames(2);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PAUSE);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PauseScreen, EachSettingIsSavedAtOnceAndStartsFromTheSavedValueNextTime) {
  Pause();
  // A first-run player: music and effects on, a floating joystick.
  ASSERT_TRUE(saved->music && saved->sfx && !saved->staticJoystick);
  EXPECT_NE(Tap(UIPauseState::kMusicToggle), nullptr);
  EXPECT_NE(Tap(UIPauseState::kJoystickToggle), nullptr);
  EXPECT_FALSE(saved->music);
  EXPECT_TRUE(saved->sfx);
  EXPECT_TRUE(saved->staticJoystick);
  EXPECT_EQ(joystick->dynamic, std::vector<bool>{false});
  // The slider's far left end is the lowest sensitivity.
  eng::SceneObject* bar = pointer.Find(Panel(), UIPauseState::kSensitivitySlider);
  ASSERT_NE(bar, nullptr);
  const eng::Vector2 middle = *pointer.ScreenPosition(*bar);
  EXPECT_NE(pointer.TapAt({middle.x - 199.0f, middle.y}), nullptr);
  EXPECT_LT(saved->sensitive, 0.05f);
  EXPECT_EQ(analytics->actions, (std::vector<std::string>{"Music", "Joystick", "Sensitivity"}));

  // Resume keeps them; the next level's screens start from them.
  Tap(UIPauseState::kResumeButton);
  Frames(2);
  EXPECT_FALSE(saved->music);
  BuildScreens();
  Pause();
  auto* screen = manager->GetState<UIPauseState>(PlayingUIManager::UI_PAUSE);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->settings.music->Value());
  EXPECT_TRUE(screen->settings.sfx->Value());
  EXPECT_TRUE(screen->settings.staticJoystick->Value());
  EXPECT_EQ(screen->settings.sensitivity->Value(), saved->sensitive);
  EXPECT_EQ(analytics->actions.size(), 3u);  // starting values are not changes
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first level, never won, still runs its in-level tutorial: it cannot be left from here.
TEST_F(PauseScreen, AnUnfinishedTutorialLevelOffersNoExitUntilItHasStars) {
  Database::GXModel& saved = *Database::GXController::Instance().model;
  ASSERT_LE(saved.GetStarOfLevel(0), 0);
  Pause();
  EXPECT_FALSE(Panel().FindChild("pause_exit")->ActiveSelf());
  EXPECT_TRUE(Panel().FindChild("pause_resume")->ActiveSelf());
  Tap(UIPauseState::kResumeButton);
  Frames(2);
  saved.SetStarOfLevel(0, 1);
  Pause();
  EXPECT_TRUE(Panel().FindChild("pause_exit")->ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
