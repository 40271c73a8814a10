// The HUD layout editor on the game's own pages, by touches on its copies and buttons: a drag
// moves one copy, Save stores every copy's place, Reset goes back to the page's places, Cancel
// stores nothing, and the HUD takes the stored layout on its next entry.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/model/GXHudPosition.h"
#include "data/model/GXModel.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/UIAnchor.h"
#include "flow/GameLoop.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/UITestPointer.h"
#include "ui/ResultPlayScreens.h"
#include "ui/UICustomizeHudState.h"
#include "ui/UIPauseState.h"
#include "ui/UIPlayingState.h"

namespace mv::ui::test {
namespace {

using Database::GXHudPosition;
using qJ::PlayingUIManager;

constexpr eng::Vector2 kDrag{128.0f, -72.0f};  // a tenth of the 1280 x 720 screen each way
constexpr eng::Vector2 kMoved{0.1f, -0.1f};    // the same drag as a change of the stored place

class HudEditor : public ScreenTest {
 protected:
  HudEditor() {
    mv::ui::ResultPlayScreens::Install(world);
    world.SetBuildList({"Main", "Loading"});
    world.RegisterSceneBuilder("Loading", [](eng::World&) {});
    world.LoadScene("Loading");  // the play scene, where the editor goes back to the pause screen
    auto page = world.GetResources().Load<eng::TemplateAsset>("Prefabs/PlayScreens");
    EXPECT_TRUE(page);
    world.Instantiate(page->Root());
    Frames();  // the manager's first frame
    manager = &PlayingUIManager::Instance();
    EXPECT_TRUE(manager->Next(PlayingUIManager::UI_PLAYING));
    Frames(2);
  }
  GXHudPosition& Layout() { return Database::GXController::Instance().model->GxHudPosition(); }
  eng::SceneObject& Editor() {
    return *manager->Owner().FindChild(PlayingUIManager::UI_CUSTOMIZE_HUD);
  }
  // From the HUD through the pause screen's button, as the player opens it.
  void Open() {
    qJ::GameLoop::Instance().Pause();
    Frames(2);
    ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PAUSE);
    ASSERT_NE(pointer.Tap(*manager->Owner().FindChild(PlayingUIManager::UI_PAUSE),
                          UIPauseState::kCustomizeHudButton),
              nullptr);
    Frames(2);
    ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_CUSTOMIZE_HUD);
  }
  void Tap(const char* button) {
    ASSERT_NE(pointer.Tap(Editor(), button), nullptr) << button;
    Frames(2);
  }
  // Where the copy at the path stands now, as its anchor has it.
  eng::Vector2 Place(const char* path) {
    eng::SceneObject* copy = Editor().FindChild(path);
    return copy ? copy->Parent()->GetComponent<eng::UIAnchor>()->relativeOffset : eng::Vector2{};
  }
  static void ExpectNear(eng::Vector2 actual, eng::Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  }
  void ExpectStoredDefaults() {
    for (const GXHudPosition::Default& d : GXHudPosition::kDefaults)
      ExpectNear(Layout().GetPrefV2(d.key), d.position, d.key);
  }

  eng::UITestPointer pointer{world, [this] { Frames(); }};
  PlayingUIManager* manager = nullptr;
};

// Each copy, dragged alone and saved: its own key takes the drag, every other key keeps its place.
TEST_F(HudEditor, SavingAfterADragStoresThatControlsNewPlaceAndTheOthersAsTheyWere) {
  for (const UICustomizeHudState::Copy& dragged : UICustomizeHudState::Copies()) {
    Layout().NewUser();
    Open();
    ASSERT_NE(pointer.Drag(Editor(), dragged.path, kDrag), nullptr) << dragged.key;
    Tap(UICustomizeHudState::kFinishButton);
    EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PAUSE);
    for (const GXHudPosition::Default& d : GXHudPosition::kDefaults) {
      const bool moved = std::string(d.key) == dragged.key;
      ExpectNear(Layout().GetPrefV2(d.key), moved ? d.position + kMoved : d.position,
                 std::string(dragged.key) + " dragged, " + d.key + " stored");
    }
    qJ::GameLoop::Instance().Resume();
    Frames(2);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The editor starts from the stored layout; Reset returns to the page's places (the first-run
// layout here), which only a Save stores; Cancel stores nothing, and loses unsaved drags.
TEST_F(HudEditor, ResetAndCancelStoreNothingAndResetThenSaveStoresThePagesPlaces) {
  const eng::Vector2 custom{0.5f, 0.4f};
  for (const UICustomizeHudState::Copy& copy : UICustomizeHudState::Copies())
    Layout().SetPrefV2(copy.key, custom);
  Open();
  for (const UICustomizeHudState::Copy& copy : UICustomizeHudState::Copies())
    ExpectNear(Place(copy.path), custom, std::string("opened at the stored place: ") + copy.key);

  const char* joystick = UICustomizeHudState::Copies()[3].path;
  ASSERT_NE(pointer.Drag(Editor(), joystick, kDrag), nullptr);
  Tap(UICustomizeHudState::kResetButton);
  for (const GXHudPosition::Default& d : GXHudPosition::kDefaults)
    if (d.key != std::string(GXHudPosition::KEY_POS_AIM))
      ExpectNear(Layout().GetPrefV2(d.key), custom, std::string("reset stores nothing: ") + d.key);
  Tap(UICustomizeHudState::kCancelButton);
  EXPECT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PAUSE);
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f) << "the pause screen pauses again";

  ASSERT_NE(pointer.Tap(*manager->Owner().FindChild(PlayingUIManager::UI_PAUSE),
                        UIPauseState::kCustomizeHudButton),
            nullptr);
  Frames(2);
  ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_CUSTOMIZE_HUD);
  ExpectNear(Place(joystick), custom, "the cancelled drag is gone");
  Tap(UICustomizeHudState::kResetButton);
  Tap(UICustomizeHudState::kFinishButton);
  ExpectStoredDefaults();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// While the editor is open the level runs; after a Save the HUD stands where the player put it.
TEST_F(HudEditor, TheEditorRunsUnpausedAndTheHudTakesTheSavedPlaceOnItsNextEntry) {
  Open();
  EXPECT_EQ(world.GetTime().TimeScale(), 1.0f);
  const double before = world.GetTime().GameTime();
  ASSERT_NE(pointer.Drag(Editor(), UICustomizeHudState::Copies()[3].path, kDrag), nullptr);
  EXPECT_GT(world.GetTime().GameTime(), before);
  Tap(UICustomizeHudState::kFinishButton);
  qJ::GameLoop::Instance().Resume();
  Frames(2);
  ASSERT_EQ(manager->CurrentStateKey(), PlayingUIManager::UI_PLAYING);
  eng::SceneObject* joystick = manager->Owner()
                                   .FindChild(PlayingUIManager::UI_PLAYING)
                                   ->FindChild(UIPlayingState::kJoystickRing);
  ASSERT_NE(joystick, nullptr);
  ExpectNear(joystick->Parent()->GetComponent<eng::UIAnchor>()->relativeOffset, Layout().JoyStick(),
             "the HUD's joystick");
  ExpectNear(Layout().JoyStick(), eng::Vector2{0.17f, 0.1958333f} + kMoved, "stored");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv::ui::test
