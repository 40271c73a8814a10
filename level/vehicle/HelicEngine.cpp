#include "level/vehicle/HelicEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "level/vehicle/EnemyHelicBehavior.h"
#include "level/vehicle/HelicopterEngine.h"
#include "player/health/PlayerHealth.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

void HelicEngine::Init() {
  VehicleEngine::Init();
  deadRemoveTime = kDeadRemoveSeconds;
  behavior = Owner().GetComponent<EnemyHelicBehavior>();
  engine = Owner().GetComponent<HelicopterEngine>();
  // The script flies it on rails: no gravity, nothing pushes it.
  if (HelicopterEngine* rotors = engine.Get()) rotors->SetPhysical(false);
  if (auto* sound = Owner().GetComponent<eng::AudioSource>()) sound->Stop();
}

bool HelicEngine::IsPhysical() const {
  const HelicopterEngine* rotors = engine.Get();
  return rotors && rotors->openPhysical;
}

void HelicEngine::PlayBgMusic() {
  if (auto* sound = Owner().GetComponent<eng::AudioSource>()) sound->Play();
}

void HelicEngine::OnFrame() {
  const eng::SceneObject* to = target.Get();
  HelicopterEngine* rotors = engine.Get();
  if (to && rotors && !isDead) rotors->SteerToward(Owner().InverseTransformPoint(to->Position()));
}

void HelicEngine::Walk(const GxEvent* event) {
  target = event ? event->moveTarget : nullptr;
  PlayBgMusic();
  VehicleEngine::Walk(event);
}

void HelicEngine::Run(const GxEvent* event) {
  target = event ? event->moveTarget : nullptr;
  PlayBgMusic();
  if (!IsPhysical()) VehicleEngine::Run(event);
}

void HelicEngine::Attack(const GxEvent* event) {
  VehicleEngine::Attack(event);
  if (EnemyHelicBehavior* weapons = behavior.Get(); weapons && !IsPhysical()) weapons->Attack();
}

void HelicEngine::Aim(const GxEvent* event) {
  VehicleEngine::Aim(event);
  if (EnemyHelicBehavior* weapons = behavior.Get()) weapons->Aim();
}

void HelicEngine::MissileAttack(const GxEvent* event) {
  VehicleEngine::MissileAttack(event);
  if (EnemyHelicBehavior* weapons = behavior.Get()) weapons->MissileAttack();
  StartRoutine(FailureC());
}

// On the actor, so that shooting the helicopter down before the missile lands (its death stops
// every routine of the actor) saves the player.
eng::Routine HelicEngine::FailureC() {
  co_yield eng::WaitForSeconds{EnemyHelicBehavior::MissileFlySeconds()};
  isDead = true;  // its work is done: no kill and no score for it
  auto* mission = GetWorld().GetService<ILevelMissionManager>();
  if (!mission || mission->IsSucceed() || mission->IsFail()) co_return;
  if (PlayerHealth* player = PlayerHealth::Instance()) player->DeadAnimation();
  mission->MissionFail(kFailReason);
}

}  // namespace qJ
