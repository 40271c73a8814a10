// The HUD layout editor in the booted game, by touches: opened from the menus' settings dialog,
// the joystick dragged and the layout saved; the saved layout is on disk at once, and after a
// restart on the same data folder the level's HUD puts its joystick where the player left it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameBoot.h"
#include "data/model/GXHudPosition.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UIAnchor.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "framework/scene/SceneSwitcher.h"
#include "level/PlayingUIManager.h"
#include "level/TestLevelEntry.h"
#include "player/input/JoyStick.h"
#include "tests/app/PlayRoad.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UITestPointer.h"
#include "ui/MainUIManager.h"
#include "ui/UICustomizeHudState.h"
#include "ui/UIPlayingState.h"
#include "ui/UISettingState.h"

namespace qJ::test {
namespace {

using Database::GXHudPosition;
using mv::ui::UICustomizeHudState;

constexpr eng::Vector2 kDrag{320.0f, 0.0f};  // a quarter of the 1280-pixel screen to the right
constexpr float kMovedX = 0.17f + 0.25f;     // the joystick's first-run x and the drag

class HudEditorRoad : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    // A data folder of this run's own: test runs in parallel never share one.
    folder = std::filesystem::temp_directory_path() / ("hud-editor-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path Prefs() const { return folder / "prefs.db"; }

  std::filesystem::path folder;
};

TEST_F(HudEditorRoad, TheSavedLayoutIsOnDiskAtOnceAndTheHudUsesItAfterARestart) {
  {
    GameStart game(Prefs());
    ASSERT_TRUE(game.Reach("Main"));
    ASSERT_TRUE(game.StepUntil([&] { return TestLevelEntry::MenusReady(game.world); }));
    MainUIManager& menus = MainUIManager::Instance();
    eng::UITestPointer pointer(game.world, [&] { game.Step(); });
    ASSERT_TRUE(menus.Next(MainUIManager::UI_SETTING));
    game.StepUntil([&] { return menus.CurrentStateKey() == MainUIManager::UI_SETTING; }, 30);
    for (int i = 0; i < 20; ++i) game.Step();  // past the dialog's pop
    eng::SceneObject& settings = *menus.Owner().FindChild(MainUIManager::UI_SETTING);
    ASSERT_NE(pointer.Tap(settings, mv::ui::UISettingState::kCustomizeHudButton), nullptr);
    ASSERT_TRUE(game.StepUntil(
        [&] { return menus.CurrentStateKey() == MainUIManager::UI_CUSTOMIZE_HUD; }, 30));
    game.Step();
    eng::SceneObject& editor = *menus.Owner().FindChild(MainUIManager::UI_CUSTOMIZE_HUD);
    ASSERT_NE(pointer.Drag(editor, UICustomizeHudState::Copies()[3].path, kDrag), nullptr);
    ASSERT_NE(pointer.Tap(editor, UICustomizeHudState::kFinishButton), nullptr);
    ASSERT_TRUE(
        game.StepUntil([&] { return menus.CurrentStateKey() == MainUIManager::UI_SETTING; }, 30));

    // On disk before the game ends: a phone may kill it without a goodbye.
    const auto onDisk = eng::PreferenceStore::Open(Prefs());
    EXPECT_NEAR(onDisk->GetFloat("KEY_POS_JOYSTICK_x", 0.0f), kMovedX, 1e-4f);
    EXPECT_NEAR(onDisk->GetFloat("KEY_POS_JOYSTICK_y", 0.0f), 0.1958333f, 1e-4f);
    EXPECT_NEAR(onDisk->GetFloat("KEY_POS_RADAR_x", 0.0f), 0.1f, 1e-4f) << "stored as it was";
  }

  GameStart game(Prefs());
  ASSERT_TRUE(game.Reach("Main"));
  ASSERT_TRUE(game.StepUntil([&] { return TestLevelEntry::MenusReady(game.world); }));
  ASSERT_TRUE(TestLevelEntry::Enter(game.world, 0));
  ASSERT_TRUE(game.StepUntil([&] {
    return game.world.SceneName() == "Loading" && !mv::SceneSwitcher::Instance().IsSwitching() &&
           mv::PlayLoadingHelper::Instance().IsLoadingFinished();
  }));
  game.Step();
  PlayingUIManager& play = PlayingUIManager::Instance();
  ASSERT_EQ(play.CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  eng::SceneObject* ring = play.Owner()
                               .FindChild(PlayingUIManager::UI_PLAYING)
                               ->FindChild(mv::ui::UIPlayingState::kJoystickRing);
  ASSERT_NE(ring, nullptr);
  const eng::Vector2 place = ring->Parent()->GetComponent<eng::UIAnchor>()->relativeOffset;
  EXPECT_NEAR(place.x, kMovedX, 1e-4f);
  EXPECT_NEAR(place.y, 0.1958333f, 1e-4f);
  ASSERT_NE(JoyStick::Instance(), nullptr);
  EXPECT_NEAR(JoyStick::Instance()->JoyStickOriginPos().x, kMovedX, 1e-4f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace qJ::test
