// The tutorial of the first levels on the real HUD: its steps move on by the signals gameplay
// sends and by their own seconds, a won level teaches nothing, and the first and third levels'
// tutorials are played to their end by a player's taps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/model/GXHudPosition.h"
#include "data/tables/PlayingTutor.h"
#include "engine/core/Random.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "framework/ui/IPlayingTutorial.h"
#include "level/PlayingUIManager.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/hooks/IWeaponModel.h"
#include "player/input/FingerMove.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/app/HudThumb.h"
#include "tests/app/PlayRoad.h"
#include "tests/app/TutorialThumb.h"
#include "tests/support/UITestPointer.h"
#include "ui/HudWidget.h"
#include "ui/PlaySceneUi.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/UIPlayingState.h"
#include "ui/UIStretch.h"

namespace qJ::test {
namespace {

using mv::ui::PlayingTutorialManager;
using mv::ui::UIPlayingState;
using Names = std::set<std::string>;

// The full set the first level's tutorial ends with.
const Names kFirstLevelControls{"CROUCH", "GRENADE", "HEALTHKIT", "JOYSTICK",
                                "JUMP",   "RELOAD",  "SHOOT",     "SWITCH_GUN"};

class TutorialRoad : public PlayRoad {
 protected:
  TutorialRoad() {
    mv::ui::PlaySceneUi::Install(world);  // the real HUD and tutorial
    playingTutorial = true;
  }

  void Enter(int levelId) {
    ASSERT_TRUE(ReachMenus());
    Play(levelId);
  }
  void Play(int levelId) {
    ASSERT_TRUE(EnterFree(levelId));
    ASSERT_TRUE(StepUntil(
        [] { return PlayerDecor::Instance() && !PlayerDecor::Instance()->IsSwitching(); }));
    eng::Random::InitState(7);  // the same recoil and spread every run
  }
  static PlayingTutorialManager& Tutorial() { return *PlayingTutorialManager::Instance(); }
  static eng::SceneObject& Panel() { return *Tutorial().panel; }
  // The HUD's controls that show, by their names in the step table.
  static Names Shown() {
    Names shown;
    for (const auto& [key, widget] : Tutorial().widgets)
      if (widget && widget->Owner().Parent()->ActiveSelf())
        shown.insert(key.substr(std::string(PlayingTutorialManager::kControlPrefix).size()));
    return shown;
  }
  static std::string Dialogue() {
    const eng::UILabel* label = Tutorial().lbDialogue.Get();
    return label && label->Owner().ActiveInHierarchy() ? label->Text() : std::string();
  }
  static bool Blinking(const char* key) {
    const mv::ui::HudWidget* widget = Tutorial().widgets.at(key).Get();
    return widget->Owner().GetComponentInChildren<eng::TweenColor>() != nullptr;
  }
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f) + 2); }
  eng::SceneObject& Hud() { return HudThumb::Hud(); }
  std::string CurrentKey() { return PlayingUIManager::Instance().CurrentStateKey(); }

  TutorialThumb Thumb() {
    return TutorialThumb(
        pointer, [this](int frames) { Step(frames); },
        [this](const std::function<bool()>& done, int frames) { return StepUntil(done, frames); });
  }

  eng::UITestPointer pointer{world, [this] { Step(); }};
};

// Each row: a signal sent (or none) and seconds let pass, then the step the tutorial is at and
// the controls it shows. A signal the step does not await changes nothing; a timed step moves on
// by its seconds alone.
TEST_F(TutorialRoad, TheFirstLevelsStepsMoveOnByTheirSignalsAndTheirSeconds) {
  Enter(0);
  ASSERT_EQ(Tutorial().step, 0);
  EXPECT_TRUE(Tutorial().isTutoring);
  EXPECT_TRUE(BrumblePlatform::IsTutoring()) << "the host's adverts wait";
  EXPECT_EQ(Shown(), Names{});
  EXPECT_EQ(Dialogue(), "Drag on the screen to look around.");
  EXPECT_TRUE(Tutorial().finger->Owner().ActiveSelf());

  const Names four{"CROUCH", "JOYSTICK", "JUMP", "RELOAD", "SHOOT"};
  Names five = four;
  five.insert("GRENADE");
  struct Row {
    const char* signal;
    float seconds;
    int step;
    Names shown;
  };
  const std::vector<Row> rows{
      {"move", 0, 0, {}},
      {"rotate", 0, 1, {"JOYSTICK"}},
      {"rotate", 0, 1, {"JOYSTICK"}},
      {"move", 0, 2, {"JOYSTICK", "SHOOT"}},
      {"btn_shoot", 0, 3, four},
      {"use_grenade", 3.5f, 3, four},
      {"", 0.6f, 4, five},
      {"grenade_bombed", 0, 4, five},
      {"use_grenade", 0, 5, five},
      {"grenade_bombed", 0, 6, kFirstLevelControls},
      {"", 3.1f, 7, kFirstLevelControls},
  };
  for (const Row& row : rows) {
    if (*row.signal) world.GetService<IPlayingTutorial>()->Signal(row.signal);
    Seconds(row.seconds);
    EXPECT_EQ(Tutorial().step, row.step) << "after '" << row.signal << "'";
    EXPECT_EQ(Shown(), row.shown) << "at step " << row.step;
  }
  EXPECT_FALSE(Tutorial().isTutoring) << "the tutorial has ended";
  EXPECT_FALSE(BrumblePlatform::IsTutoring());
  EXPECT_TRUE(Panel().ActiveSelf()) << "with all its parts hidden";
  EXPECT_EQ(Dialogue(), "");
  world.GetService<IPlayingTutorial>()->Signal("rotate");
  EXPECT_EQ(Tutorial().step, 7) << "a signal after the end is lost";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A step that awaits a signal and has seconds of its own, ended early by the signal: its timer
// must not move the tutorial on past the next step. Neither may the timer of a showing that a
// screen entry replaced.
TEST_F(TutorialRoad, AStepsTimerMovesOnOnlyTheShowingThatArmedIt) {
  Enter(0);
  Database::PMConfig::PlayingTutor steps;
  ASSERT_TRUE(steps.LoadText(R"([
    {"Level": 1, "Step": 1, "Order": 0, "Panel": "gameplaypanel", "Button": "SHOOT",
     "AutoNextStepSec": 3, "WaitNextSignal": "move | rotate", "Dialogue": "0"},
    {"Level": 1, "Step": 2, "Order": 1, "Panel": "gameplaypanel", "Button": "JOYSTICK",
     "WaitNextSignal": "btn_shoot", "Dialogue": "Next"},
    {"Level": 1, "Step": 3, "Order": 2, "Panel": "gameplaypanel", "Button": "RELOAD",
     "AutoNextStepSec": 2, "Dialogue": "0"},
    {"Level": 1, "Step": 4, "Order": 3, "Panel": "gameplaypanel", "Button": "JUMP",
     "WaitNextSignal": "move", "Dialogue": "0"}])"));
  PlayingTutorialManager& tutorial = Tutorial();
  tutorial.steps = &steps;
  tutorial.step = 0;
  world.GetService<IPlayingTutorial>()->Hide();  // the level's own first step
  ASSERT_TRUE(world.GetService<IPlayingTutorial>()->TriggerTutor());
  EXPECT_EQ(Shown(), Names{"SHOOT"});
  EXPECT_EQ(Dialogue(), "") << "\"0\" speaks no line";

  Seconds(1);
  world.GetService<IPlayingTutorial>()->Signal("rotate");  // the second awaited name, trimmed
  ASSERT_EQ(tutorial.step, 1);
  EXPECT_EQ(Dialogue(), "Next");
  Seconds(3);  // the first step's timer would have fired here
  EXPECT_EQ(tutorial.step, 1);
  EXPECT_EQ(Shown(), Names{"JOYSTICK"});

  world.GetService<IPlayingTutorial>()->Signal("btn_shoot");
  ASSERT_EQ(tutorial.step, 2);
  Seconds(1);
  ASSERT_TRUE(world.GetService<IPlayingTutorial>()->TriggerTutor()) << "the HUD entered again";
  Seconds(1.5f);  // the first showing's two seconds are up, the second's not
  EXPECT_EQ(tutorial.step, 2);
  Seconds(0.6f);
  EXPECT_EQ(tutorial.step, 3);
  EXPECT_EQ(Shown(), Names{"JUMP"});
  Seconds(3);
  EXPECT_EQ(tutorial.step, 3) << "awaits its signal";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A level won before teaches nothing and keeps its HUD whole; the levels at positions 6 and 7
// only blink the weapon switch until they are won.
TEST_F(TutorialRoad, AWonLevelTeachesNothingAndTheSixthBlinksTheSwitchOnly) {
  ASSERT_TRUE(ReachMenus());
  Model().SetStarOfLevel(0, 1);
  Enter(0);
  EXPECT_FALSE(Tutorial().isTutoring);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_TRUE(Shown().contains("SHOOT"));
  EXPECT_TRUE(Shown().contains("JOYSTICK"));

  Play(5);  // the level at position 6
  ASSERT_EQ(CurrentKey(), PlayingUIManager::UI_PLAYING);
  EXPECT_FALSE(Tutorial().isTutoring);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_TRUE(Blinking(Database::GXHudPosition::KEY_POS_SWITCH_GUN));
  Seconds(5.1f);
  EXPECT_FALSE(Blinking(Database::GXHudPosition::KEY_POS_SWITCH_GUN)) << "for five seconds";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The training range's step shows once for the saved game, whichever of the ranges comes first.
TEST_F(TutorialRoad, TheTrainingRangesStepShowsOncePerSavedGame) {
  Enter(1000);
  EXPECT_TRUE(Tutorial().isTutoring);
  EXPECT_EQ(Shown(), (Names{"RELOAD", "SHOOT"}));
  EXPECT_TRUE(Model().OneShot().IsShowFreeTrainHPTutor());
  Play(1001);
  EXPECT_FALSE(Tutorial().isTutoring);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first level's tutorial as a new player plays it: a look drag, the joystick, a shot, a
// grenade taken and thrown, each on the HUD's own widgets; then the level is won as usual.
TEST_F(TutorialRoad, TheFirstLevelsTutorialIsPlayedByTaps) {
  Enter(0);
  ASSERT_GT(IWeaponModel::Of(world)->NumGrenade(), 0);
  Thumb().PlayFirstLevel([&](int step) {
    if (step == 1) {
      EXPECT_LT(Tutorial().finger->Anchor()->relativeOffset.x, 0.0f)
          << "the finger now hints the joystick, on the left";
    }
    if (step == 4) {
      EXPECT_TRUE(Panel().FindChild(PlayingTutorialManager::kArrowGrenade)->ActiveSelf());
      EXPECT_TRUE(Blinking(Database::GXHudPosition::KEY_POS_GRENADE));
    }
    if (step == 5) {
      EXPECT_FALSE(Panel().FindChild(PlayingTutorialManager::kArrowGrenade)->ActiveSelf());
    }
  });
  EXPECT_EQ(Shown(), kFirstLevelControls);

  KillSoldiers();
  ASSERT_TRUE(StepUntil([&] { return CurrentKey() == PlayingUIManager::UI_WIN_LOSE; }, 600));
  Step(5);
  EXPECT_FALSE(Panel().ActiveSelf()) << "the result hides the tutorial";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The third level's tutorial leads through the pause screen into the layout editor by taps on
// the tutorial's copies of their buttons, and ends back on the HUD.
TEST_F(TutorialRoad, TheThirdLevelsTutorialLeadsToTheLayoutEditorByTheCopiesTaps) {
  Enter(2);
  ASSERT_EQ(Tutorial().step, 0);
  EXPECT_TRUE(Panel().FindChild(PlayingTutorialManager::kBgBlack)->ActiveSelf());
  const eng::Vector3 facing = HudThumb::Eye().Owner().Forward();
  pointer.Drag(Hud(), UIPlayingState::kDragArea, {300, 0}, 6);
  Step(20);
  EXPECT_GT(eng::Vector3::Dot(facing, HudThumb::Eye().Owner().Forward()), 0.999f)
      << "the black backdrop takes the drag meant for the look";

  ASSERT_TRUE(pointer.Tap(Panel(), PlayingTutorialManager::kPauseCopyButton));
  Step(3);
  ASSERT_EQ(CurrentKey(), PlayingUIManager::UI_PAUSE);
  ASSERT_EQ(Tutorial().step, 1);
  EXPECT_TRUE(Tutorial().isTutoring);
  EXPECT_FALSE(Panel().FindChild(PlayingTutorialManager::kBgBlack)->ActiveSelf());
  EXPECT_EQ(world.GetTime().TimeScale(), 0.0f) << "paused";

  ASSERT_TRUE(pointer.Tap(Panel(), PlayingTutorialManager::kCustomizeCopyButton));
  Step(3);
  ASSERT_EQ(CurrentKey(), PlayingUIManager::UI_CUSTOMIZE_HUD);
  ASSERT_EQ(Tutorial().step, 2);
  Seconds(4);  // the editor runs unpaused
  ASSERT_EQ(Tutorial().step, 3);

  PlayingUIManager::Instance().Next(PlayingUIManager::UI_PLAYING);
  Step(3);
  EXPECT_TRUE(Tutorial().isTutoring) << "the HUD's step shows again on the HUD";
  Seconds(2);
  EXPECT_EQ(Tutorial().step, 4);
  EXPECT_FALSE(Tutorial().isTutoring);
  EXPECT_EQ(Shown(), kFirstLevelControls);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A tap on the layout copy at once, while the pause screen is still coming in, is refused by the
// screens: the step stays, and the next tap opens the editor and moves it on.
TEST_F(TutorialRoad, ARefusedTapOnTheLayoutCopyLeavesTheStepForTheNextTap) {
  Enter(2);
  ASSERT_TRUE(pointer.Tap(Panel(), PlayingTutorialManager::kPauseCopyButton));
  ASSERT_TRUE(pointer.Tap(Panel(), PlayingTutorialManager::kCustomizeCopyButton));
  ASSERT_EQ(CurrentKey(), PlayingUIManager::UI_PAUSE) << "refused while the pause screen comes in";
  EXPECT_EQ(Tutorial().step, 1);
  Step(20);
  ASSERT_TRUE(pointer.Tap(Panel(), PlayingTutorialManager::kCustomizeCopyButton));
  Step(3);
  EXPECT_EQ(CurrentKey(), PlayingUIManager::UI_CUSTOMIZE_HUD);
  EXPECT_EQ(Tutorial().step, 2);
}

}  // namespace
}  // namespace qJ::test
