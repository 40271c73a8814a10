#pragma once
#include "data/config/GlobalConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "player/health/HitParam.h"

namespace qJ {

class TargetHealth;

// A part of a shooting-range target (head or body). Its factor is the head or body factor of
// the tuning values; any other part keeps 1 (targets have no limbs to speak of).
class TargetColliderReceiver : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> target;  // the target's root (set in the template)
  float damageFactor = 1.0f;             // set from the part on the first frame
  Database::GlobalConfig::BodyOrgan organ = Database::GlobalConfig::BodyOrgan::Body;  // the part
  eng::Handle<TargetHealth> health;      // the first range target in target or below

  template <class S>
  static void Describe(S& s) {
    s.Field("target", &TargetColliderReceiver::target).Field("organ", &TargetColliderReceiver::organ);
  }

 protected:
  // The target's hit points and the part's factor.
  void OnFirstFrame() override;

 public:
  // The factor times the damage, truncated; the hit text when this hit felled the target.
  virtual void Damage(int damage, const HitParam* parm);
  // The target's points are gone (also when it has no hit points).
  bool IsDead();

 private:
  TargetHealth* Target();
  bool resolved_ = false;  // the first frame's lookups ran
};

}  // namespace qJ
