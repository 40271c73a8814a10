/*
 * Passes hits on one body part to the soldier's EnemyHealth and asks the HUD for the matching
 * text. The public calls go through Soldier first, which fills enemyHealth and eventAI together,
 * so a hit before the first frame still counts. Without an EnemyHealth, damage is ignored and the
 * part reports itself dead.
 */
#include "player/receivers/EnemyColliderReceiver.h"

#include "engine/core/World.h"
#include "player/health/DamageScale.h"
#include "player/health/EnemyHealth.h"
#include "player/seams/IInLevelUIHelper.h"

namespace qJ {

void EnemyColliderReceiver::OnFirstFrame() { Soldier(); }

EnemyHealth* EnemyColliderReceiver::Soldier() {
  if (!enemyHealth && enemy) {
    enemyHealth = enemy->GetComponent<EnemyHealth>();
    eventAI = ComponentRef<ICharactorEventAI>::On(*enemy);
  }
  return enemyHealth.Get();
}

void EnemyColliderReceiver::Damage(int damage, const HitParam* parm) {
  EnemyHealth* soldier = Soldier();
  if (!soldier) return;
  const bool wasDead = soldier->IsDead();
  const float factor = Database::GlobalConfig::Instance().damageFactor.GetFactor(organ);
  soldier->Damage(DamageScale::Apply(factor, damage), parm);
  // A hit on a soldier already dead is no kill, though a head hit still shows its text.
  const bool killed = !wasDead && soldier->IsDead();
  if (!killed && organ != Database::GlobalConfig::BodyOrgan::Head) return;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>()) ui->PopEnemyDamage(Owner(), organ);
}

void EnemyColliderReceiver::ExploreDamage() {
  EnemyHealth* soldier = Soldier();
  // When a blast covers several parts, the parts handled after the killing one return here, so
  // they add no text.
  if (!soldier || soldier->IsDead()) return;
  if (auto* ui = GetWorld().GetService<IInLevelUIHelper>())
    ui->PopText(Owner(), "EXPLOSIVE KILL", eng::Color::Red());
  soldier->Damage(kExplosionDamage, nullptr);
}

bool EnemyColliderReceiver::IsDead() {
  EnemyHealth* soldier = Soldier();
  return !soldier || soldier->IsDead();
}

bool EnemyColliderReceiver::IsMustKill() {
  EnemyHealth* soldier = Soldier();
  return soldier && soldier->IsMustKill();
}

bool EnemyColliderReceiver::IsKillTarget() {
  // Called only to fill eventAI; the hit points are not needed here.
  Soldier();
  return eventAI && eventAI->IsMustKill();
}

void EnemyColliderReceiver::IdentifyTarget() {
  Soldier();
  if (eventAI) eventAI->SetRoleWarn();
}

}  // namespace qJ
