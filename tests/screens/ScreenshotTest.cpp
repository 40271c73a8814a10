// Play screens drawn offscreen from the game's own pages (the pause screen alone and with the
// energy dialog popped over it, counting down, the result of a won level, the menu's settings
// dialog, the HUD layout editor) and compared with the references kept in reference/.
//
// To regenerate the reference after a deliberate change (look at the result first):
//   RENDER_UPDATE_REFERENCE=1 build/release/tests/screens/test_screens_gl
// A failing run writes what it drew next to the test binary as <reference>_actual.png.
#include <gtest/gtest.h>

#include <memory>

#include "data/model/GXModel.h"
#include "data/tables/LevelBean.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "level/LevelMissionManager.h"
#include "level/PlayingUIManager.h"
#include "platform/controller/GXController.h"
#include "tests/screens/OffscreenScreensTest.h"
#include "tests/support/QuietLevel.h"
#include "ui/UISettingState.h"

namespace mv::ui::test {
namespace {

class ScreensScreenshot : public OffscreenScreensTest {
 protected:
  void SetUp() override {
    Open(640, 360);
    if (IsSkipped()) return;
    Instantiate("Prefabs/PlayScreens");
  }
};

TEST_F(ScreensScreenshot, ADialogOverAPanelMatchesReference) {
  Frames(1);  // the manager builds and hides its screens
  qJ::PlayingUIManager& manager = qJ::PlayingUIManager::Instance();
  world.Clock().SetFixedUtc(1'710'072'000.0);
  Database::GXModel& model = *Database::GXController::Instance().model;
  model.SetEnergy(2);  // short of full: the dialog stays
  model.EnergyManager().SetTimeStampSec(model.EnergyManager().CurrentTimeSec() - 61);
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_ENERGY));
  Frames(20);  // past the pop's 0.15 s
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "pause_energy_640x360");
}

TEST_F(ScreensScreenshot, ThePauseScreenMatchesReference) {
  // The first level won once: past its tutorial, so the pause screen offers Exit too.
  Database::GXController::Instance().model->SetStarOfLevel(0, 1);
  Frames(1);
  ASSERT_TRUE(qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "pause_640x360");
}

TEST_F(ScreensScreenshot, TheWinScreenMatchesReference) {
  Database::GXController::Instance().model->SetStarOfLevel(0, 1);  // a repeat win: no rating asked
  Frames(1);
  ASSERT_TRUE(qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_WIN_LOSE, {true}));
  Frames(400);  // the reveal, on real time
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "win_640x360");
}

// A training level's result: its score, best score, the hit points and energy it earned.
struct TrainingLevel : qJ::QuietLevel {
  Database::PMConfig::LevelBean row;
  const Database::PMConfig::LevelBean* LevelBean() const override { return &row; }
  int LevelType() const override { return kTrainHP; }
};

TEST_F(ScreensScreenshot, TheTrainingResultMatchesReference) {
  auto training = std::make_shared<TrainingLevel>();
  training->row.LevelID = 90;
  training->row.Order = 40;
  training->row.MissionType = "Bot_FreeTraining";
  world.SetService<qJ::ILevelLoader>(training);
  qJ::LevelMissionManager& mission =
      world.CreateObject("mission").AddComponent<qJ::LevelMissionManager>();
  mission.headHitNum = 6;
  mission.bodyHitNum = 9;
  mission.totalShotNum = 20;
  mission.deadEnemyNum = 7;
  Frames(1);
  ASSERT_TRUE(qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_WIN_LOSE, {true}));
  Frames(400);  // the reveal, on real time
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "training_640x360");
}

// The menu's settings dialog as it opens over the menus, with the saved settings bound.
TEST_F(ScreensScreenshot, TheSettingsDialogMatchesReference) {
  Frames(1);
  auto page = world.GetResources().Load<eng::TemplateAsset>("UIPage/settingpanel");
  ASSERT_TRUE(page);
  eng::SceneObject& dialog =
      world.Instantiate(page->Root(), &qJ::PlayingUIManager::Instance().Owner());
  UISettingState settings("settingpanel", false);
  settings.Prepare();
  AbsBrumbleGameUIState::SetActiveAll(dialog, true);
  AbsBrumbleGameUIState::SetActiveAll(*dialog.FindChild(UISettingState::kCredits), false);
  Frames(2);
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "settings_640x360");
}

// The HUD layout editor opened from the pause screen: every copy at its first-run place.
TEST_F(ScreensScreenshot, TheLayoutEditorMatchesReference) {
  Frames(1);
  qJ::PlayingUIManager& manager = qJ::PlayingUIManager::Instance();
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_PAUSE));
  Frames(3);
  ASSERT_TRUE(manager.Next(qJ::PlayingUIManager::UI_CUSTOMIZE_HUD));
  Frames(3);
  ExpectMatches(SCREENS_REFERENCE_DIR, SCREENS_OUTPUT_DIR, "customizehud_640x360");
}

}  // namespace
}  // namespace mv::ui::test
