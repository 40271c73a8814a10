/*
 * Turns key presses into calls on the level's enemies, the player, the weapons and the zoom.
 * Attach places the component once; OnFrame then reads the input and passes keys to the action
 * methods, or to GameLoop for pausing. The actions look up their targets afresh at each press and
 * do nothing when one they check for is absent. Only the zoom step is kept between presses.
 */
#include "level/TestLevelKeys.h"

#include <iterator>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "flow/GameLoop.h"
#include "level/LevelLoader.h"
#include "level/LevelMissionManager.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/hooks/IWeaponModel.h"
#include "player/motor/PlayGate.h"
#include "player/seams/ILevelLoader.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/AimZoomFovController.h"

namespace qJ {

void TestLevelKeys::Attach(eng::World& world) {
  if (world.Find(kObjectName)) return;
  eng::SceneObject& keys = world.CreateObject(kObjectName);
  // Added before the fire button check, so the keys exist even when another object already
  // supplies the fire handler.
  keys.AddComponent<TestLevelKeys>();
  // The fire button's parts without its widget (the HUD has none yet): the F key fires.
  if (FireButtonHandler::Instance()) return;
  eng::SceneObject& fire = world.CreateObject(kFireButtonName, &keys);
  fire.AddComponent<FireButtonHandler>();
  fire.AddComponent<FireButtonListener>();
}

void TestLevelKeys::KillSoldiers(eng::World&) {
  const LevelLoader* loader = LevelLoader::Existing();
  if (!loader) return;
  constexpr EntityType kTargets[] = {EntityType::EnemySoldier, EntityType::EnemyHelicopter,
                                     EntityType::EnemyCar,     EntityType::EnemyRPG,
                                     EntityType::CrateL,       EntityType::CrateS,
                                     EntityType::EnemySoldier2};
  for (EntityType type : kTargets)
    for (eng::SceneObject* entity : loader->GetEntities(type)) {
      Health* health = entity->GetComponent<Health>();
      // Entities without hit points and those already dead are skipped, so one kill is not dealt
      // twice.
      if (health && !health->IsDead()) health->Damage(kKillingDamage, nullptr);
    }
}

void TestLevelKeys::KillPlayer() {
  if (PlayerHealth* player = PlayerHealth::Instance(); player && !player->IsDead()) player->Damage(kKillingDamage, nullptr);
}

namespace {

bool HandsReloading() {
  const HandAnimationController* hands = HandAnimationController::Instance();
  return hands && hands->IsReloading();
}

}  // namespace

void TestLevelKeys::SwitchWeapon() {
  const FireButtonHandler* fire = FireButtonHandler::Instance();
  PlayerDecor* decor = PlayerDecor::Instance();
  // With no fire button in the scene there is no grenade pull to wait for, so only the hands can
  // refuse the switch.
  if (!decor || HandsReloading() || (fire && fire->IsGrenadePull())) return;
  decor->SwitchGun();
}

void TestLevelKeys::TakeGrenade(eng::World& world) {
  PlayerDecor* decor = PlayerDecor::Instance();
  if (!decor || HandsReloading() || IWeaponModel::Of(world).NumGrenade() <= 0) return;
  decor->SwitchGrenade();
}

void TestLevelKeys::StepZoom() {
  const FireButtonHandler* fire = FireButtonHandler::Instance();
  // Tested before the step advances, so a press during a reload does not skip a zoom value.
  if (fire && fire->isReload) return;
  // Wraps round: from step 0 the presses give 0.5, 1.0, then 0.0 again.
  zoomStep_ = (zoomStep_ + 1) % static_cast<int>(std::size(kZoomSteps));
  AimZoomFovController::Instance().OnValueChange(kZoomSteps[zoomStep_]);
}

void TestLevelKeys::OnFrame() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  const LevelMissionManager* mission = LevelMissionManager::Instance();
  if (!input || !mission || !PlayGate::LoadingFinished()) return;
  GameLoop& loop = GameLoop::Instance();
  // After the mission the result screen's buttons continue and restart.
  if (mission->IsBegin()) {
    // Paused is game time standing still, however the pause screen was left.
    const bool paused = GetWorld().GetTime().TimeScale() == 0.0f;
    if (input->GetKeyDown(eng::KeyCode::Back)) {
      if (paused)
        loop.Resume();
      else
        loop.Pause();
    }
    // Holds the state from before the Back key was handled, so the frame that resumes play still
    // ignores the other keys.
    if (paused) return;
    if (input->GetKeyDown(eng::KeyCode::Enter)) KillSoldiers(GetWorld());
    else if (input->GetKeyDown(eng::KeyCode::Backspace)) KillPlayer();
    if (input->GetKeyDown(eng::KeyCode::Tab)) SwitchWeapon();
    if (input->GetKeyDown(eng::KeyCode::G)) TakeGrenade(GetWorld());
    if (input->GetKeyDown(eng::KeyCode::Z)) StepZoom();
  }
}

}  // namespace qJ
