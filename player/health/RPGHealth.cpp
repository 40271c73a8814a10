/*
 * Adds one step after the ordinary soldier's injury reaction: resetting the actor's attack.
 */
#include "player/health/RPGHealth.h"

namespace qJ {

void RPGHealth::BeInjured(const HitParam* parm) {
  EnemyHealth::BeInjured(parm);
  if (!ai) ai = ComponentRef<ICharactorEventAI>::On(Owner());
  if (ai) ai->ResetAttack();
}

}  // namespace qJ
