/*
 * Passes hits on one part of a target to its TargetHealth and shows the hit text only for the hit
 * that kills.
 */
#include "player/receivers/TargetColliderReceiver.h"

#include "engine/core/World.h"
#include "player/health/DamageScale.h"
#include "player/health/TargetHealth.h"
#include "player/seams/IInLevelUIHelper.h"

namespace qJ {

void TargetColliderReceiver::OnFirstFrame() { Target(); }

TargetHealth* TargetColliderReceiver::Target() {
  if (resolved_) return health.Get();
  // Set before the search, so even a failed one is not repeated; a later change of target or of
  // the configured factors is not picked up.
  resolved_ = true;
  if (target) health = target->GetComponentInChildren<TargetHealth>();
  const auto& factors = Database::GlobalConfig::Instance().damageFactor;
  using Organ = Database::GlobalConfig::BodyOrgan;
  // Organs other than Head and Body keep the damageFactor the component already has.
  if (organ == Organ::Head) damageFactor = factors.head;
  else if (organ == Organ::Body) damageFactor = factors.body;
  return health.Get();
}

void TargetColliderReceiver::Damage(int damage, const HitParam* parm) {
  TargetHealth* t = Target();
  if (!t) return;
  const bool wasDead = t->IsDead();
  t->Damage(DamageScale::Apply(damageFactor, damage), parm);
  if (wasDead || !t->IsDead()) return;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->PopEnemyDamage(Owner(), organ);
}

bool TargetColliderReceiver::IsDead() {
  TargetHealth* t = Target();
  return !t || t->IsDead();
}

}  // namespace qJ
