/*
 * Supplies the loading of the menu and play scenes with its steps and with the work around them.
 * The Add methods queue steps on the helper they are given, while the Before, Ready and Finish
 * methods act at once. Missing screens or a missing level builder are logged and the rest of the
 * loading goes on. FinishPlay opens the HUD, starts the level and then records the level's first
 * play.
 */
#include "flow/GameLoadingHooks.h"

#include <array>
#include <string>
#include <string_view>

#include "data/config/GlobalConfig.h"
#include "data/model/GXModel.h"
#include "data/sound/SoundManager.h"
#include "data/sound/SoundURI.h"
#include "data/tables/LevelBean.h"
#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "flow/IMenuScreens.h"
#include "flow/IPlayScreens.h"
#include "framework/scene/LoadingHelperBase.h"
#include "framework/scene/MenuEntry.h"
#include "framework/scene/ResourcesLoadProcess.h"
#include "platform/analytics/SkarrowLogger.h"
#include "platform/bridge/BrumblePlatform.h"
#include "platform/controller/GXController.h"
#include "player/effects/AimCrossEffect.h"
#include "player/effects/GunFireEffectManager.h"
#include "player/hands/HandAnimationController.h"
#include "player/motor/PlayerMotor.h"
#include "player/seams/ILevelLoader.h"
#include "player/shot/BallisticController.h"
#include "player/zoom/GunCameraSwich.h"

namespace qJ {
namespace {

using Database::SoundURI;

// The gun clips loaded during the play loading so the first shots do not stall, in order.
constexpr std::array<std::string_view, 4> kGunSounds{SoundURI::fx_fnscar_shoot, SoundURI::fx_ak47_shoot,
                                                     SoundURI::fx_m4a1_shoot, SoundURI::fx_p1911_shoot};

// Needs a current world: the pointer is dereferenced as it comes.
eng::World& CurrentWorld() { return *eng::World::Current(); }

// Loads and caches the clip in the scene's sound service (none: nothing to warm).
void WarmClip(std::string_view clip) {
  if (auto* sound = Database::SoundManager::Instance()) sound->GetAudio(clip);
}

}  // namespace

bool GameLoadingHooks::IsGoodPhone() { return BrumblePlatform::IsGoodPhone(); }

// Queued first for both scenes. The steps drop what Instance returns, since the call itself is the
// work.
void GameLoadingHooks::AddServiceSteps(mv::LoadingHelperBase& helper) {
  helper.AddProcess([] { Database::GlobalConfig::Instance(); });
  helper.AddProcess([] { Database::PMConfig::PMConfigReader::Instance(); });
  helper.AddProcess([] { Database::GXController::Instance(); });
}

// --- menu scene ---

void GameLoadingHooks::BeforeMenuSteps() { BrumblePlatform::EnableInput(true); }

void GameLoadingHooks::AddMenuSteps(mv::LoadingHelperBase& helper, bool goodPhone) {
  AddServiceSteps(helper);
  // Other phones get no scenery step at all, so their menu load consists of the service steps
  // alone.
  if (goodPhone)
    helper.AddProcess(std::make_shared<mv::scene::ResourcesLoadProcess>(kMenuSceneryWeight, kMenuScenery, eng::Vector3{}));
}

void GameLoadingHooks::FinishMenu(const mv::MenuEntry& entry) {
  // This and the music come before the screens are looked up, so they happen even when no menu
  // screens are installed.
  BrumblePlatform::FlushMainPageAdTime();
  if (auto* sound = Database::SoundManager::Instance()) sound->TurnBgMusic(true);
  IMenuScreens* screens = CurrentWorld().GetService<IMenuScreens>();
  if (!screens) {
    eng::Log::Error("no menu screens are installed: screen '", entry.screen, "' cannot open");
    return;
  }
  screens->RefreshTopBar();
  screens->Open(entry);
}

// --- play scene ---

void GameLoadingHooks::BeforePlaySteps() {
  // The play steps fetch their clips from this same service, so the clear belongs ahead of them.
  if (auto* sound = Database::SoundManager::Instance()) sound->Clear();
}

void GameLoadingHooks::AddPlaySteps(mv::LoadingHelperBase& helper, bool goodPhone) {
  eng::World& world = CurrentWorld();
  AddServiceSteps(helper);
  // One step covers all three; PlayerReady later calls LoadFinished on the first two.
  helper.AddProcess([] {
    GunFireEffectManager::Instance();
    BallisticController::Instance();
    GunCameraSwich::Instance();
  });
  if (ILevelLoader* loader = world.GetService<ILevelLoader>()) {
    // The level info step is queued ahead of the scene map and the light map.
    helper.AddProcess(loader->LoadLevelInfo());
    // Both made now, before the level build has run: their paths come from the builder's scene.
    helper.AddProcess(loader->LoadSceneMap());
    helper.AddProcess(loader->LoadLightMap());
  } else {
    eng::Log::Error("no level builder is installed: the play scene loads without a level");
  }
  // The shell clip is warmed on good phones only, the gun clips below on every phone.
  if (goodPhone) helper.AddProcess([] { WarmClip(SoundURI::fx_bullet_shell); });
  // One step per clip. The lambda copies just the view, which stays valid until the step runs
  // because its characters are compile-time constants.
  for (std::string_view clip : kGunSounds) helper.AddProcess([clip] { WarmClip(clip); });
}

void GameLoadingHooks::PlayerReady() {
  // The motor, the aim cross and the hands may be absent and are then skipped; the other two come
  // as references and are told unconditionally.
  if (PlayerMotor* motor = PlayerMotor::Instance()) motor->LoadFinished();
  GunFireEffectManager::Instance().LoadFinished();
  BallisticController::Instance().LoadFinished();
  if (AimCrossEffect* cross = AimCrossEffect::Instance()) cross->LoadFinished();
  if (HandAnimationController* hands = HandAnimationController::Instance()) hands->LoadFinished();
}

void GameLoadingHooks::FinishPlay() {
  eng::World& world = CurrentWorld();
  if (IPlayScreens* screens = world.GetService<IPlayScreens>()) {
    screens->ClearResultLock();
    screens->Next(IPlayScreens::UI_PLAYING);
  } else {
    eng::Log::Error("no play-scene screens are installed: the HUD cannot open");
  }
  // Looked up whether or not the HUD could open, so a level still starts without play screens.
  ILevelLoader* loader = world.GetService<ILevelLoader>();
  if (!loader) return;  // no level to start (logged with the loading steps)
  loader->StartPlay();
  if (loader->IsBuildFailed()) return;  // never played: its saved star value stays as it was
  const Database::PMConfig::LevelBean* level = loader->LevelBean();
  auto& controller = Database::GXController::Instance();
  // With no level bean or no model there is nothing to record, and the level runs on unmarked.
  if (level && controller.model) MarkFirstPlay(*controller.model, level->Order);
}

void GameLoadingHooks::MarkFirstPlay(Database::GXModel& model, int order) {
  // Orders count from 1 and star slots from 0, so order 5 uses slot 4.
  const int index = order - 1;
  // Only a slot still at kNeverPlayed reaches the logging below. A slot with another value is set
  // to kFinished, and nothing is logged.
  if (model.GetStarOfLevel(index) != kNeverPlayed) {
    model.SetStarOfLevel(index, kFinished);
    return;
  }
  // The events carry the order, not the slot: "5" for slot 4.
  const std::string text = std::to_string(order);
  SkarrowLogger::Instance().Level_Play_First(text);
  SkarrowLogger::Instance().Level_Play_First_ovrel(text);
  model.SetStarOfLevel(index, kStarted);
}

}  // namespace qJ
