/*
 * Places a pooled blood effect at a hit point and starts its particles through a routine on the
 * caller's component.
 */
#include "player/health/BloodSpray.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TempContainer.h"
#include "framework/cache/TemplateURI.h"
#include "player/effects/ParticleHelper.h"
#include "player/health/HitParam.h"

namespace qJ {
namespace {

// Takes a handle rather than a pointer because the spray may be gone after the two frames; the
// test before the particles start covers that.
eng::Routine PlayParticleC(eng::Handle<eng::SceneObject> spray) {
  co_yield nullptr;
  co_yield nullptr;
  if (spray) ParticleHelper::TurnParticles(*spray, true);
}

}  // namespace

void BloodSpray::Spray(eng::Component& host, const HitParam& parm, bool intoContainer) {
  eng::SceneObject* spray = MvObjectPool::Instance().Obtain(TemplateURI::blood, kDuration);
  if (!spray) return;
  spray->SetPosition(parm.hit.point);
  if (intoContainer) spray->SetParent(&TempContainer::Instance().Owner());
  host.StartRoutine(PlayParticleC(spray));
}

}  // namespace qJ
