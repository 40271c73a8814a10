#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "player/health/Health.h"

namespace qJ {

// A shooting-range target: it counts the hits it takes while standing, falls over at death,
// rewards a kill by its first hit and goes back to its pool; the training level stands it up
// again with its total. The base set-up; no default total of its own.
class TargetHealth : public Health {
 public:
  static constexpr float fallDuration = 0.5f;  // seconds the fall part takes to tip over or stand

  eng::Handle<eng::SceneObject> fallTarget;  // child "EnemyStaticTarget", the part that falls over
  int hitNum = 0;                            // hits taken while standing; the level resets it

  TargetHealth() { bloodBarOffset = {0.0f, 3.2f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
  }

  // Counts a hit while the target stands, then the base damage.
  void Damage(int damage, const HitParam* parm) override;
  void BeInjured(const HitParam* parm) override;
  // Falls over, counts the kill, rewards a first-hit kill and goes back to the pool.
  void DeadExec(const HitParam* parm) override;

  // The fall part, looked up on first need.
  eng::SceneObject* FallTarget();
  // Tips the fall part from one set of local Euler angles to another over fallDuration.
  void Rotation(const eng::Vector3& from, const eng::Vector3& to);
  // Stands the target up from lying flat.
  void Stand();

 private:
  eng::Routine FreeC();
};

}  // namespace qJ
