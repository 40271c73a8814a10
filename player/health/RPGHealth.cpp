#include "player/health/RPGHealth.h"

#include "player/seams/IRPGAI.h"

namespace qJ {

void RPGHealth::BeInjured(const HitParam* parm) {
  EnemyHealth::BeInjured(parm);
  if (!ai) ai = ComponentRef<ICharactorEventAI>(Owner().GetComponent<IRPGAI>());
  if (auto* rpg = dynamic_cast<IRPGAI*>(ai.Get())) rpg->RestartAim();
}

}  // namespace qJ
