/*
 * Reports a must-kill soldier's death to the mission once; the isDead flag stops repeated calls
 * counting again.
 */
#include "level/TestSoldier.h"

#include "engine/core/World.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {

void TestSoldier::Dead() {
  if (isDead) return;
  isDead = true;
  if (!mustKill) return;
  if (auto* mission = GetWorld().GetService<ILevelMissionManager>()) mission->KillOneEnemy();
}

}  // namespace qJ
