/*
 * Turns a shot barrel into an area attack on nearby soldiers. Health::Damage drives it: a hit that
 * leaves points only redraws the bar, while the one that reaches 0 goes through Health::Dead,
 * which calls DeadExec and then IsSucceed. PartsInBlast serves both the damage and that success
 * check, so the two use the same centre and radius. BlowUp comes last in the death and starts the
 * routine that later hides the barrel.
 */
#include "player/health/BarrelHealth.h"

#include <set>

#include "data/config/GlobalConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/effects/ParticleHelper.h"
#include "player/receivers/EnemyColliderReceiver.h"
#include "player/seams/ILevelMissionManager.h"
#include "player/seams/IScoreManager.h"

namespace qJ {
namespace {

// How the blast flings the barrel.
constexpr float kBlastForce = 400.0f;
constexpr eng::Vector3 kBlastOffset{0.0f, 0.3f, 0.0f};
constexpr float kBlastRadius = 10.0f;
constexpr eng::Vector3 kBlastTorque{100.0f, 0.0f, 0.0f};
constexpr int kSidePushLimit = 100;  // sideways push drawn from -100 to 99 on x and z

std::vector<EnemyColliderReceiver*> PartsInBlast(const eng::Vector3& centre) {
  std::vector<EnemyColliderReceiver*> parts;
  const float range = Database::GlobalConfig::Instance().barrelExploreRange;
  // Colliders without a receiver are skipped. A soldier can be listed through several body parts,
  // so callers that count soldiers must merge them.
  for (eng::Collider* c : eng::Physics::OverlapSphere(centre, range))
    if (auto* part = c->GetComponent<EnemyColliderReceiver>()) parts.push_back(part);
  return parts;
}

}  // namespace

void BarrelHealth::OnFirstFrame() {
  // A total set earlier through SetTotalHealth is kept; the default fills in only when there is
  // none.
  ApplyDefaultTotal(kDefaultTotal);
  if (eng::SceneObject* blast = SceneObjectHelper::Initiate(kExplosion)) {
    exploreEffect = blast;
    // Being in effects lets ClearEffects destroy the explosion too.
    effects.emplace_back(blast);
  }
  TakeDeadCamWatchPosition("DeadCamWatchPosition");
}

void BarrelHealth::BeInjured(const HitParam*) { ShowBarPoints(); }

bool BarrelHealth::IsSucceed() {
  auto* mission = GetWorld().GetService<ILevelMissionManager>();
  if (!mission) return false;
  std::set<const eng::SceneObject*> soldiers;
  // The set holds root objects, so a soldier caught by three body parts counts once. With 10
  // enemies in total, 7 dead and 3 such soldiers in range, 7 + 3 reaches 10 and the answer is
  // true.
  for (EnemyColliderReceiver* part : PartsInBlast(Owner().Position()))
    if (part->IsMustKill() && !part->IsDead()) soldiers.insert(&part->Owner().Root());
  if (mission->LevelType() == ILevelMissionManager::kTargetScoreLevel) return false;
  return static_cast<long long>(soldiers.size()) + mission->DeadEnemyNum() >= mission->TotalEnemyNum();
}

void BarrelHealth::DeadExec(const HitParam* parm) {
  if (auto* scores = GetWorld().GetService<IScoreManager>()) scores->AddScore(score);
  if (exploreEffect) {
    // Without a hit, or when the struck object is gone, the explosion plays at the barrel's own
    // position.
    const eng::SceneObject* struck = parm ? parm->hit.object.Get() : nullptr;
    exploreEffect->SetPosition(struck ? struck->Position() : Owner().Position());
    ParticleHelper::TurnParticles(*exploreEffect, true);
  }
  ShowBarPoints();
  PlaySound("fx_barrelExplode", SceneCamera());
  ExploreEnemy();
  BlowUp();
}

void BarrelHealth::ExploreEnemy() {
  for (EnemyColliderReceiver* part : PartsInBlast(Owner().Position())) part->ExploreDamage();
}

void BarrelHealth::BlowUp() {
  // A barrel without a rigid body gets one here, since the forces below need a body to act on.
  auto& body = Owner().GetOrAddComponent<eng::Rigidbody>();
  body.SetConstraints(eng::BodyConstraints::None);
  body.AddExplosionForce(kBlastForce, Owner().Position() + kBlastOffset, kBlastRadius);
  body.AddTorque(kBlastTorque);
  const float a = static_cast<float>(eng::Random::Range(-kSidePushLimit, kSidePushLimit));
  const float b = static_cast<float>(eng::Random::Range(-kSidePushLimit, kSidePushLimit));
  body.AddForce({a, 0.0f, b});
  StartRoutine(HideC());
}

eng::Routine BarrelHealth::HideC() {
  co_yield eng::WaitForSeconds{Database::GlobalConfig::Instance().deadDisapearTime};
  // The blast's particles first: hiding the barrel ends this routine.
  if (exploreEffect) ParticleHelper::TurnParticles(*exploreEffect, false);
  Owner().SetActive(false);
}

}  // namespace qJ
