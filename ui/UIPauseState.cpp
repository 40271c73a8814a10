/*
 * Ties the world's time scale to the life of the pause screen: Reset sets it to 0 and OnClose back
 * to 1, with isPausing following. Both flags are static and outlive a single screen, so the
 * constructor ends a leftover pause and Reset releases the exit lock. Resume and Exit go to the
 * game loop, the layout editor to the screen manager.
 */
#include "ui/UIPauseState.h"

#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/tables/LevelBean.h"
#include "engine/core/World.h"
#include "engine/ui/PageContract.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "flow/GameLoop.h"
#include "level/PlayingUIManager.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/seams/ILevelLoader.h"

namespace mv::ui {

UIPauseState::UIPauseState(std::string key, bool hasTopBar)
    : AbsPanelState(std::move(key), hasTopBar) {
  StopPause();
}

eng::PageContract UIPauseState::Contract() {
  eng::PageContract c(std::string("UIPage/") + qJ::PlayingUIManager::UI_PAUSE);
  c.Require<eng::UIPanel>("").Require("pause_exit");
  for (const char* button : {kExitButton, kResumeButton, kCustomizeHudButton})
    c.Require<eng::UIBoxCollider>(button).Require<eng::UILabel>(std::string(button) + "/label");
  for (const char* toggle : {kMusicToggle, kSfxToggle, kJoystickToggle})
    c.Require<eng::UIToggle>(toggle);
  c.Require<eng::UISlider>(kSensitivitySlider);
  return c;
}

void UIPauseState::Prepare() {
  eng::SceneObject* root = GetPanel();
  if (!root) return;
  gpExit = root->FindChild("pause_exit");
  InitButton(
      kExitButton, [this] { BtnExit(); }, BtnType::Back);
  InitButton(kResumeButton, [this] { BtnResume(); });
  InitButton(kCustomizeHudButton, [this] { BtnCustomizeHud(); });
  // The notification path stays empty because this screen binds no such switch.
  settings.Bind(*root, {.music = kMusicToggle,
                        .sfx = kSfxToggle,
                        .notification = {},
                        .staticJoystick = kJoystickToggle,
                        .sensitivity = kSensitivitySlider});
  SetActiveAll(*root, false);
}

// Pauses don't nest: the scale is set outright, so one StopPause ends any number of Pause calls.
// Without a world only the flag changes.
void UIPauseState::Pause() {
  if (eng::World* world = eng::World::Current()) world->GetTime().SetTimeScale(0.0f);
  isPausing = true;
}

void UIPauseState::StopPause() {
  if (eng::World* world = eng::World::Current()) world->GetTime().SetTimeScale(1.0f);
  isPausing = false;
}

bool UIPauseState::IsTutorialUnfinished() {
  eng::World* world = eng::World::Current();
  const qJ::ILevelLoader* loader = world ? world->GetService<qJ::ILevelLoader>() : nullptr;
  const Database::PMConfig::LevelBean* level = loader ? loader->LevelBean() : nullptr;
  // With no loader or level, or an order above 4, the level does not count as an unfinished
  // tutorial and the exit stays available.
  if (!level || level->Order > kTutorialOrders) return false;
  // Orders count from 1 and the star lookup from 0, so order 3 asks for index 2. No stars there
  // means the level has not been won.
  return model().GetStarOfLevel(level->Order - 1) <= 0 && qJ::BrumblePlatform::isOpenPlayingTutor();
}

void UIPauseState::Reset(qJ::IUIState*, const qJ::UIMessages&) {
  lockExit = false;
  // The low-health sound is switched off on entry so that it does not go on while the game stands
  // still.
  if (auto* sound = Database::SoundManager::Instance()) sound->TurnLowHP(false);
  qJ::BrumblePlatform::ShowFeatureviewRect(qJ::BrumblePlatform::LAND_TOP);
  if (eng::SceneObject* exit = gpExit.Get(); exit && IsTutorialUnfinished())
    SetActiveAll(*exit, false);
  qJ::SkarrowLogger::Instance().Setting_Open("game");
  Pause();
}

void UIPauseState::OnClose() {
  AbsPanelState::OnClose();
  StopPause();
}

// The time scale is not touched here; OnClose restores it when the screen is left.
void UIPauseState::BtnResume() { qJ::GameLoop::Instance().Resume(); }

void UIPauseState::BtnExit() {
  // Once Exit has returned true, further presses are dropped until the next Reset, so a double
  // press starts one exit.
  if (lockExit) return;
  // Held only once the exit is under way: an exit refused while a bullet-camera shot flies
  // leaves the button working for the next press.
  lockExit = qJ::GameLoop::Instance().Exit();
}

bool UIPauseState::BtnCustomizeHud() {
  return qJ::PlayingUIManager::Instance().Next(qJ::PlayingUIManager::UI_CUSTOMIZE_HUD);
}

}  // namespace mv::ui
