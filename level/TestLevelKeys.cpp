#include "level/TestLevelKeys.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/play/GameLoop.h"
#include "player/seams/ILevelLoader.h"
#include "level/TestLevelLoader.h"
#include "level/TestLevelMission.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/motor/PlayGate.h"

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
    return;
  }
  if (input->GetKeyDown(eng::KeyCode::Enter)) loop.Exit();
  else if (mission->IsFail() && input->GetKeyDown(eng::KeyCode::R)) loop.Retry();
}

}  // namespace qJ
