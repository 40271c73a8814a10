/*
 * Turns a win, loss, pause, retry or exit into screen moves, time-scale changes and scene
 * switches. Win, Lose, Pause and Resume ask the world's play screens for the move, and an error is
 * logged when none are installed. Retry and Exit check Busy first, then settle what the next scene
 * is given, and leave through LevelStart::FadeThen, which runs the scene switch once the fade, if
 * the scene has one, is over. Retry and TestRetry share FadeToPlay; the charge belongs to Retry
 * alone.
 */
#include "flow/GameLoop.h"

#include <memory>
#include <string_view>

#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "flow/IPlayScreens.h"
#include "flow/LevelStart.h"
#include "flow/TransitionManager.h"
#include "framework/scene/MySceneParm.h"
#include "framework/scene/SceneManager.h"
#include "framework/scene/SceneName.h"
#include "framework/scene/SceneSwitcher.h"
#include "platform/controller/GXController.h"
#include "player/effects/BulletWithCam.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelLoader.h"
#include "player/weapon/FireButtonListener.h"

namespace qJ {

namespace {

// The play screens, which the screens install at start-up: a world without them is a wiring
// fault, so the screen asked for is logged rather than silently dropped.
IPlayScreens* Screens(eng::World& world, std::string_view key) {
  IPlayScreens* screens = world.GetService<IPlayScreens>();
  if (!screens)
    eng::Log::Error("no play-scene screens are installed: screen '", key, "' not opened");
  return screens;
}

}  // namespace

void GameLoop::Win() {
  if (IPlayScreens* screens = Screens(GetWorld(), IPlayScreens::UI_WIN_LOSE))
    screens->Next(IPlayScreens::UI_WIN_LOSE, {true});
}

void GameLoop::Lose() {
  if (IPlayScreens* screens = Screens(GetWorld(), IPlayScreens::UI_WIN_LOSE)) {
    // The HUD is asked for first, so the result is not requested straight from whatever screen was
    // open.
    screens->Next(IPlayScreens::UI_PLAYING);
    screens->Next(IPlayScreens::UI_WIN_LOSE, {false});
  }
  // Outside the screens check, so input comes back on even in a world with no play screens.
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->SetTouchable(true);
}

void GameLoop::Pause() {
  GetWorld().GetTime().SetTimeScale(0.0f);
  // Resume does not touch this flag, so a button held at the pause would otherwise still count as
  // pressed afterwards.
  if (FireButtonListener* fire = FireButtonListener::Instance()) fire->isPressed = false;
  if (IPlayScreens* screens = Screens(GetWorld(), IPlayScreens::UI_PAUSE))
    screens->Next(IPlayScreens::UI_PAUSE);
}

void GameLoop::Resume() {
  GetWorld().GetTime().SetTimeScale(1.0f);
  if (IPlayScreens* screens = Screens(GetWorld(), "the screen below")) screens->Last();
}

int GameLoop::RetryCost(const Database::PMConfig::LevelBean& level, int savedStar, float discount) {
  if (level.LevelID == Database::PMConfig::Level::DailyEventLevelID) return 0;
  // Levels never played, started or finished without a win hold -2, -1 or 0, so all three count as
  // starless. Order 4 with 0 stars is free; order 5 with 0 stars pays.
  if (level.Order <= kFreeRetryOrders && savedStar <= 0) return 0;
  // An energy cost of 5 at a discount of 0.5 gives 2.5, cut to 2.
  return static_cast<int>(static_cast<float>(level.EnergyCost) * discount);
}

bool GameLoop::Busy() {
  const TransitionManager* fade = TransitionManager::Instance();
  const mv::SceneSwitcher* switcher = mv::SceneSwitcher::Existing();
  // A missing fade or switcher counts as idle.
  return (fade && fade->IsFading()) || (switcher && switcher->IsSwitching());
}

void GameLoop::Retry() {
  if (Busy()) return;
  const ILevelLoader* loader = GetWorld().GetService<ILevelLoader>();
  if (const Database::PMConfig::LevelBean* level = loader ? loader->LevelBean() : nullptr) {
    auto& controller = Database::GXController::Instance();
    const float discount =
        Database::PMConfig::PMConfigReader::Instance().exGlobal.FailedReplayEnergyDiscount();
    // Stars are looked up by order less one, so order 1 asks for index 0.
    const int price =
        RetryCost(*level, controller.model->GetStarOfLevel(level->Order - 1), discount);
    // Payment comes before the fade, so a refusal leaves the player where they are. A price of 0
    // skips the energy call.
    if (price > 0 && !controller.ChangeEnergy(-price, false)) return;
    // The same level again: what this entry charged is what a failed build hands back.
    if (auto param =
            mv::SceneManager::Instance().GetSceneParam<mv::MySceneParm>(mv::SceneName::Play)) {
      param->chargedEnergy = price;
      // This retry took no gold, so an amount left from an earlier entry must not stay on record.
      param->chargedGold = 0;
    }
  }
  FadeToPlay();
}

void GameLoop::TestRetry() {
  if (Busy()) return;
  FadeToPlay();
}

void GameLoop::FadeToPlay() {
  LevelStart::FadeThen([] { mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Play); }, true);
}

bool GameLoop::Exit() {
  if (Busy() || BulletWithCam::IsShotFlying()) return false;
  const ILevelLoader* loader = GetWorld().GetService<ILevelLoader>();
  // Shared ownership, because the fade's callback can run after Exit has returned.
  std::shared_ptr<mv::MySceneParm> param;
  if (loader && loader->LevelType() == ILevelLoader::kTrainHP) {
    param = std::make_shared<mv::MySceneParm>("train_hp");
  } else {
    param = std::make_shared<mv::MySceneParm>("back");
    if (const Database::PMConfig::LevelBean* level = loader ? loader->LevelBean() : nullptr)
      param->levelId = level->LevelID;
    const IPlayScreens* screens = GetWorld().GetService<IPlayScreens>();
    param->isFirstWin = screens && screens->IsFirstWin();
  }
  LevelStart::FadeThen(
      [param] {
        // Stored before the switch, so the parameter is in place when the menu scene is entered.
        mv::SceneManager::Instance().SetSceneParam(mv::SceneName::Main, param);
        mv::SceneSwitcher::Instance().EnterScene(mv::SceneName::Main);
      },
      false);
  return true;
}

}  // namespace qJ
