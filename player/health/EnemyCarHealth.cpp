/*
 * Swaps an enemy car between two child models and feeds both injuries and death into the same hit
 * effects.
 */
#include "player/health/EnemyCarHealth.h"

namespace qJ {
void EnemyCarHealth::OnFirstFrame() {
  TakeDeadCamWatchPosition("DeadCamWatchPosition");
  ApplyDefaultTotal(kDefaultTotal);
  ai = ComponentRef<ICharactorEventAI>::On(Owner());
  // Both models must be looked up before SetCarStatus, which skips a missing one.
  normalCar = Owner().FindChild("warcar_normal");
  crashCar = Owner().FindChild("warcar_crash");
  SetCarStatus(true);
}

void EnemyCarHealth::BeInjured(const HitParam* parm) {
  HitEffect(HitParam::PointOr(parm, Owner().Position()));
  ShowBarPoints();
}

void EnemyCarHealth::DeadExec(const HitParam* parm) {
  // The base routine ends at once for anything but an EnemyHealth, so the wreck is not destroyed.
  Health::DeadExec(parm);
  HitEffect(HitParam::PointOr(parm, Owner().Position()));
  ShowBarPoints();
  PlaySound("fx_barrelExplode", SceneCamera());
  SetCarStatus(false);
}

void EnemyCarHealth::SetCarStatus(bool isNormal) {
  if (normalCar) normalCar->SetActive(isNormal);
  if (crashCar) crashCar->SetActive(!isNormal);
}

void EnemyCarHealth::HitEffect(const eng::Vector3& hitPoint) {
  hitEffects.Apply(*this, hitPoint, kDeathExplosion, Owner(), VehicleHitEffects::Mount::Body);
}

}  // namespace qJ
