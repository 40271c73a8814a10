// The pause screen in a booted game, by taps: the settings it changes reach the saved model (and
// its preference store) at once, the music stops, a joystick of the level becomes fixed, and
// Resume lets the level run on.
#include <gtest/gtest.h>

#include "data/model/GXSetting.h"
#include "data/sound/SoundManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "flow/GameLoop.h"
#include "level/PlayingUIManager.h"
#include "player/input/JoyStick.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/UITestPointer.h"
#include "ui/UIPauseState.h"

namespace qJ::test {
namespace {

using mv::ui::UIPauseState;

TEST_F(PlayRoad, PauseSettingsAreSavedAndReachTheSoundAndTheJoystick) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterLevel(0));
  // The HUD's joystick, as the level will have it.
  JoyStick& joystick = world.CreateObject("JoyStick").AddComponent<JoyStick>();
  Step(2, 1.0f / 60.0f, 1.0f / 60.0f);
  ASSERT_TRUE(joystick.isDynamic);
  ASSERT_TRUE(Model().Setting().ToggleMusic());

  GameLoop::Instance().Pause();
  Step(3, 1.0f / 60.0f, 1.0f / 60.0f);
  eng::SceneObject& pause =
      *PlayingUIManager::Instance().Owner().FindChild(PlayingUIManager::UI_PAUSE);
  ASSERT_TRUE(pause.ActiveSelf());
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f);
  eng::UITestPointer pointer(world, [this] { Step(1, 1.0f / 60.0f, 1.0f / 60.0f); });
  ASSERT_NE(pointer.Tap(pause, UIPauseState::kMusicToggle), nullptr);
  ASSERT_NE(pointer.Tap(pause, UIPauseState::kJoystickToggle), nullptr);

  EXPECT_FALSE(Model().Setting().ToggleMusic());
  EXPECT_TRUE(Model().Setting().ToggleStaticJoystick());
  const eng::PreferenceStore* store = world.GetService<eng::PreferenceStore>();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt(Database::GXSetting::KEY_MUSIC, 1), 0);
  EXPECT_EQ(store->GetInt(Database::GXSetting::KEY_STATIC_JOYSTICK, 0), 1);
  ASSERT_NE(Database::SoundManager::Instance(), nullptr);
  EXPECT_FALSE(Database::SoundManager::Instance()->bgmToggle);
  EXPECT_FALSE(joystick.isDynamic);

  ASSERT_NE(pointer.Tap(pause, UIPauseState::kResumeButton), nullptr);
  Step(3, 1.0f / 60.0f, 1.0f / 60.0f);
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(PlayingUIManager::Instance().CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  EXPECT_FALSE(Model().Setting().ToggleMusic());
}

}  // namespace
}  // namespace qJ::test
