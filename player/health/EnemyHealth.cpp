/*
 * Connects a soldier's hit points to its animation, its actor and the level's services.
 * Health::Damage calls BeInjured while points remain, and DeadExec through Health::Dead once they
 * run out. Services, actor and animation are each tested before use, so a scene lacking one loses
 * only that reaction.
 */
#include "player/health/EnemyHealth.h"

#include <algorithm>
#include <exception>

#include "data/config/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/bridge/BrumblePlatform.h"
#include "player/health/BloodSpray.h"
#include "player/health/DamageScale.h"
#include "player/seams/IFreeAIManager.h"
#include "player/seams/IMapSystem.h"
#include "player/seams/ISoldierAI.h"
#include "player/seams/ISoundManager.h"

namespace qJ {

void EnemyHealth::OnFirstFrame() {
  ApplyDefaultTotal(kDefaultTotal);
  enemyAnimation = ComponentRef<ICharacterAnimation>::On(Owner());
  ai = ComponentRef<ICharactorEventAI>(Owner().GetComponent<ISoldierAI>());
  offset = {bloodBarOffset.x, bloodBarOffset.y, 0.0f};
}

void EnemyHealth::BeInjured(const HitParam* parm) {
  auto* soldier = dynamic_cast<ISoldierAI*>(ai.Get());
  // A soldier already in its hit reaction does not start the stagger again.
  if (enemyAnimation && !(soldier && soldier->IsHitting())) enemyAnimation->Hit();
  if (ai) ai->Hitted();
  if (onInjured) onInjured();
  if (auto* bots = GetWorld().GetService<IFreeAIManager>()) bots->ReadyAttack();
  SprayBlood(parm);
  if (auto* sounds = GetWorld().GetService<ISoundManager>()) sounds->PlayEnemyHit();
  const bool isFriend = IsFriend();
  if (!HitParam::FromPlayer(parm) && !isFriend) return;
  int shown = currentHealth;
  if (currentHealth >= 1 && !isFriend) {
    // The floor affects only the bar, not currentHealth. With a total of 50 and a minEnemyHPBar of
    // 0.25 the floor is 12.5, so 3 points left are shown as 12, and 20 are shown as 20.
    const float floor = Database::GlobalConfig::Instance().minEnemyHPBar * static_cast<float>(totalHealth);
    shown = DamageScale::Truncate(std::max(floor, static_cast<float>(currentHealth)));
  }
  if (IBloodBar* bar = GetBloodBar()) bar->Hitted(shown, totalHealth);
}

void EnemyHealth::DeadExec(const HitParam* parm) {
  // Starts the removal routine before the reactions, so an exception in one of them cannot leave
  // the body in the scene.
  Health::DeadExec(parm);
  try {
    DeathReactions(parm);
    return;
  } catch (const std::exception& e) {
    eng::Log::Warning("death reactions of '", Owner().Name(), "' broke off: ", e.what());
  } catch (...) {
    eng::Log::Warning("death reactions of '", Owner().Name(), "' broke off");
  }
  // Whatever broke, the soldier stops walking and falls.
  if (ai) ai->WalkEnd();
  if (enemyAnimation) enemyAnimation->Dead();
}

void EnemyHealth::DeathReactions(const HitParam* parm) {
  eng::World& world = GetWorld();
  if (auto* bots = world.GetService<IFreeAIManager>()) bots->ReadyAttack();
  // This callback is supplied from outside and may throw; DeadExec then still ends the walk and
  // plays the death.
  if (onDead) onDead();
  SprayBlood(parm);
  if (ai) ai->WalkEnd();
  if (auto* sounds = world.GetService<ISoundManager>()) sounds->PlayEnemyDead();
  if (enemyAnimation) enemyAnimation->Dead();
  if (HitParam::FromPlayer(parm) || IsFriend()) ShowBarPoints();
  if (auto* map = world.GetService<IMapSystem>()) map->RemoveIcon(Owner());
}

bool EnemyHealth::IsMustKill() const { return ai && ai->IsMustKill(); }

void EnemyHealth::SprayBlood(const HitParam* parm) {
  // The dereference below relies on this test turning away a null parm.
  if (!HitParam::FromPlayer(parm)) return;
  if (!BrumblePlatform::IsGoodPhone()) return;
  BloodSpray::Spray(*this, *parm, true);
}

}  // namespace qJ
