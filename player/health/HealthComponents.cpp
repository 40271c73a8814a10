/*
 * Enters the hit-point kinds, the body-part builder and the hit receivers into the component
 * registry in a single call, so that templates can name them.
 */
#include "player/health/HealthComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "player/health/BarrelHealth.h"
#include "player/health/EnemyCarHealth.h"
#include "player/health/EnemyHealth.h"
#include "player/health/HelicopterHealth.h"
#include "player/health/HostageHealth.h"
#include "player/health/RPGHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "player/health/TargetHealth.h"
#include "player/receivers/CommonColliderReceiver.h"
#include "player/receivers/EnemyColliderManager.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/receivers/TargetColliderReceiver.h"
#include "player/receivers/VitalDamageReceiver.h"

namespace qJ {

// A new kind needs its own Register line here and its include above. The base Health and
// PlayerHealth are not among the types this function registers. The registry is used only during
// the call and no reference to it is kept.
void RegisterHealthComponents(eng::ComponentRegistry& registry) {
  registry.Register<EnemyHealth>();
  registry.Register<RPGHealth>();
  registry.Register<HostageHealth>();
  registry.Register<TargetHealth>();
  registry.Register<ScoreObjectHealth>();
  registry.Register<BarrelHealth>();
  registry.Register<EnemyCarHealth>();
  registry.Register<HelicopterHealth>();
  registry.Register<EnemyColliderManager>();
  registry.Register<EnemyColliderReceiver>();
  registry.Register<TargetColliderReceiver>();
  registry.Register<CommonColliderReceiver>();
  registry.Register<VitalDamageReceiver>();
}

}  // namespace qJ
