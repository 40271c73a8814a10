/*
 * Handles a target that tips over when killed and can be stood up again. Damage keeps the hit
 * count that DeadExec reads to spot a first-hit kill, and Rotation drives both the fall and Stand
 * through one tween. FreeC then returns the object to its pool, so the count must be back at 0
 * before the next use.
 */
#include "player/health/TargetHealth.h"

#include "data/tables/PMConfigReader.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/ui/TweenRotation.h"
#include "framework/cache/MvObjectPool.h"
#include "framework/cache/TemplateURI.h"
#include "player/seams/IInLevelUIHelper.h"
#include "player/seams/ILevelMissionManager.h"

namespace qJ {
namespace {

constexpr eng::Vector3 kStanding{0.0f, 0.0f, 0.0f};
constexpr eng::Vector3 kLying{-90.0f, 0.0f, 0.0f};
// Equal to fallDuration (0.5), which leaves the fall time to play before the pool takes the
// target.
constexpr float kFreeDelay = 0.5f;  // game seconds from the death to the pool

}  // namespace

void TargetHealth::Damage(int damage, const HitParam* parm) {
  // Counted before the base call, so a DeadExec reached from it already sees the killing hit: 0
  // becomes 1 for a first-hit kill.
  if (currentHealth > 0) ++hitNum;
  Health::Damage(damage, parm);
}

void TargetHealth::BeInjured(const HitParam*) { ShowBarPoints(); }

void TargetHealth::DeadExec(const HitParam* parm) {
  Health::DeadExec(parm);
  eng::World& world = GetWorld();
  PlaySound("fx_target_down");
  Rotation(kStanding, kLying);
  auto* mission = world.GetService<ILevelMissionManager>();
  if (mission) mission->KillOneEnemy();
  if (hitNum == 1) {
    if (mission) mission->AddOneShotKill();
    eng::SceneObject* head = Owner().FindChild("EnemyStaticTarget/headcollider");
    auto* ui = world.GetService<IInLevelUIHelper>();
    if (head && ui)
      ui->PopScore(*head, Database::PMConfig::PMConfigReader::Instance().exGlobal.OneShotKillScore(),
                   eng::Color::Green());
  }
  StartRoutine(FreeC());
  if (IBloodBar* bar = GetBloodBar()) bar->Hide();
}

eng::SceneObject* TargetHealth::FallTarget() {
  if (!fallTarget) fallTarget = Owner().FindChild("EnemyStaticTarget");
  return fallTarget.Get();
}

void TargetHealth::Rotation(const eng::Vector3& from, const eng::Vector3& to) {
  eng::SceneObject* part = FallTarget();
  if (!part) return;
  auto& tween = part->GetOrAddComponent<eng::TweenRotation>();
  tween.from = from;
  tween.to = to;
  tween.duration = fallDuration;
  // A reused tween may have run to its end; the reset starts it again from the new `from`.
  tween.ResetToBeginning();
  tween.Play();
}

void TargetHealth::Stand() {
  if (eng::SceneObject* part = FallTarget()) part->SetEulerAngles(kLying);
  Rotation(kLying, kStanding);
  PlaySound("fx_target_up");
}

eng::Routine TargetHealth::FreeC() {
  co_yield eng::WaitForSeconds{kFreeDelay};
  MvObjectPool::Instance().Free(TemplateURI::target, Owner());
}

}  // namespace qJ
