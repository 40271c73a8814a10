/*
 * Adds a longer health bar display to the soldier's set-up and a mission failure to his death.
 */
#include "level/actor/FriendAI.h"

#include "engine/core/World.h"
#include "level/FailParm.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

void FriendAI::Init() {
  SoldierAI::Init();
  friendHealth = eng::Handle<Health>(Owner().GetComponent<Health>());
  if (!friendHealth) return;
  if (IBloodBar* bar = friendHealth->GetBloodBar()) bar->SetShowDuration(kBarShowSeconds);
}

void FriendAI::Dead() {
  // Tested before the soldier's death sets the flag, so a repeated call cannot report the failure
  // twice.
  if (isDead) return;
  SoldierAI::Dead();
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>())
    mission->MissionFail(FailParm::kHostageBeenKilled);
}

}  // namespace qJ
