/*
 * Forwards a hit on one vehicle part to the vehicle's Health, scaled by the part's factor; without
 * a Health the hit is dropped.
 */
#include "player/receivers/CommonColliderReceiver.h"

#include "player/health/DamageScale.h"
#include "player/health/Health.h"

namespace qJ {

void CommonColliderReceiver::OnFirstFrame() { Vehicle(); }

Health* CommonColliderReceiver::Vehicle() {
  // A failed search is not remembered, so the next call tries again.
  if (!health && target) health = target->GetComponentInChildren<Health>();
  return health.Get();
}

void CommonColliderReceiver::Damage(int damage, const HitParam* parm) { DamageVehicle(damageFactor, damage, parm); }

void CommonColliderReceiver::DamageVehicle(float factor, int damage, const HitParam* parm) {
  if (Health* vehicle = Vehicle()) vehicle->Damage(DamageScale::Apply(factor, damage), parm);
}

}  // namespace qJ
