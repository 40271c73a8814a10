#include "level/TestLevelKeys.h"

#include <iterator>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "flow/GameLoop.h"
#include "level/TestLevelLoader.h"
#include "level/TestLevelMission.h"
#include "player/hands/HandAnimationController.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/hooks/IWeaponModel.h"
#include "player/motor/PlayGate.h"
#include "player/seams/ILevelLoader.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/PlayerDecor.h"
#include "player/zoom/AimZoomFovController.h"

namespace qJ {

void TestLevelKeys::KillSoldiers(eng::World& world) {
  auto* loader = dynamic_cast<TestLevelLoader*>(&ILevelLoader::Of(world));
  if (!loader) return;
  for (eng::SceneObject* soldier : loader->Soldiers()) {
    Health* health = soldier->GetComponent<Health>();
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
  if (fire && fire->isReload) return;
  zoomStep_ = (zoomStep_ + 1) % static_cast<int>(std::size(kZoomSteps));
  AimZoomFovController::Instance().OnValueChange(kZoomSteps[zoomStep_]);
}

void TestLevelKeys::OnFrame() {
  const eng::Input* input = eng::Input::Of(GetWorld());
  TestLevelMission* mission = TestLevelMission::Of(GetWorld());
  if (!input || !mission || !PlayGate::LoadingFinished()) return;
  GameLoop& loop = GameLoop::Instance();
  if (mission->IsBegin()) {
    if (input->GetKeyDown(eng::KeyCode::Back)) {
      paused_ = !paused_;
      if (paused_) loop.Pause();
      else loop.Resume();
    }
    if (paused_) return;
    if (input->GetKeyDown(eng::KeyCode::Enter)) KillSoldiers(GetWorld());
    else if (input->GetKeyDown(eng::KeyCode::Backspace)) KillPlayer();
    if (input->GetKeyDown(eng::KeyCode::Tab)) SwitchWeapon();
    if (input->GetKeyDown(eng::KeyCode::G)) TakeGrenade(GetWorld());
    if (input->GetKeyDown(eng::KeyCode::Z)) StepZoom();
    return;
  }
  if (input->GetKeyDown(eng::KeyCode::Enter)) loop.Exit();
  else if (mission->IsFail() && input->GetKeyDown(eng::KeyCode::R)) loop.Retry();
}

}  // namespace qJ
