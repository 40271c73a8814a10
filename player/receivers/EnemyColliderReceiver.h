#pragma once
#include "data/config/GlobalConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "player/health/HitParam.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/ICharactorEventAI.h"

namespace qJ {

class EnemyHealth;

// One body part of a soldier, on the bone whose box collider stands for it. Shots hand it their
// damage, scaled here by the part's factor; explosions hand every part in range a fixed hit.
class EnemyColliderReceiver : public eng::Component {
 public:
  static constexpr int kExplosionDamage = 1000;  // per body part in a blast, unscaled

  eng::Handle<eng::SceneObject> enemy;                                       // the soldier's root
  Database::GlobalConfig::BodyOrgan organ = Database::GlobalConfig::BodyOrgan::Body;  // the part
  eng::Handle<EnemyHealth> enemyHealth;                                      // taken from enemy
  ComponentRef<ICharactorEventAI> eventAI;                                   // taken from enemy

  template <class S>
  static void Describe(S& s) {
    s.Field("enemy", &EnemyColliderReceiver::enemy).Field("organ", &EnemyColliderReceiver::organ);
  }

 protected:
  // The soldier's hit points and actor.
  void OnFirstFrame() override;

 public:
  // A shot: the part's factor times the damage, truncated; the hit text for a head hit or a
  // killing hit. Nothing without soldier hit points.
  void Damage(int damage, const HitParam* parm);
  // A blast: "EXPLOSIVE KILL" and kExplosionDamage, unless the soldier is dead already.
  void ExploreDamage();

  // The soldier's points are gone (also when it has no hit points).
  bool IsDead();
  // The soldier's level role is Kill.
  bool IsMustKill();
  // The actor and its level record exist and the role is Kill.
  bool IsKillTarget();
  // Shows the actor's role marker.
  void IdentifyTarget();

 private:
  // The soldier's hit points, looked up when the first frame has not come yet.
  EnemyHealth* Soldier();
};

}  // namespace qJ
