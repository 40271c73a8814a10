#include "player/health/HostageHealth.h"

#include "player/health/BloodSpray.h"

namespace qJ {

void HostageHealth::OnFirstFrame() {
  Health::OnFirstFrame();
  ai = ComponentRef<ICharactorEventAI>::On(Owner());
}

void HostageHealth::BeInjured(const HitParam* parm) {
  if (ai) ai->Hitted();
  // Hostages bleed on every device, and the spray stays where it was placed.
  if (HitParam::FromPlayer(parm)) BloodSpray::Spray(*this, *parm, false);
  ShowBarPoints();
}

}  // namespace qJ
