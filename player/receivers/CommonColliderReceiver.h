#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "player/health/HitParam.h"

namespace qJ {

class Health;

// A plain part of a vehicle (enemy car, helicopter) with its own damage factor.
class CommonColliderReceiver : public eng::Component {
 public:
  eng::Handle<eng::SceneObject> target;  // the vehicle's root (set in the template)
  float damageFactor = 1.0f;             // this part's factor; the template may store another
  eng::Handle<Health> health;            // the first hit points in target or below

  template <class S>
  static void Describe(S& s) {
    s.Field("target", &CommonColliderReceiver::target).Field("damageFactor", &CommonColliderReceiver::damageFactor);
  }

 protected:
  // The vehicle's hit points.
  void OnFirstFrame() override;

 public:
  // The part's factor times the damage, truncated.
  virtual void Damage(int damage, const HitParam* parm);

 protected:
  // The vehicle's hit points, looked up when the first frame has not come yet.
  Health* Vehicle();
  // The factor times the damage, truncated, on the vehicle.
  void DamageVehicle(float factor, int damage, const HitParam* parm);
};

}  // namespace qJ
