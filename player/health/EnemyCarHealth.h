#pragma once
#include "engine/core/Handle.h"
#include "player/health/Health.h"
#include "player/health/VehicleHitEffects.h"

namespace qJ {

// An enemy car: hits add smoke and fire; at 0 it explodes and shows its wreck, staying in the
// scene. Its kill and score are its actor's. Default total 150.
class EnemyCarHealth : public Health {
 public:
  static constexpr int kDefaultTotal = 150;
  static constexpr const char* kDeathExplosion = "Texiao/Explode_car_01";

  eng::Handle<eng::SceneObject> normalCar;  // child "warcar_normal", the intact model
  eng::Handle<eng::SceneObject> crashCar;   // child "warcar_crash", the wreck
  VehicleHitEffects hitEffects;             // hit counter and the effects made so far

  EnemyCarHealth() { bloodBarOffset = {0.0f, 4.2f}; }

  template <class S>
  static void Describe(S& s) {
    Health::Describe(s);
  }

 protected:
  // Camera marker, default total, actor, models; shows the intact car.
  void OnFirstFrame() override;

 public:
  void BeInjured(const HitParam* parm) override;
  // The death explosion, the bar, the blast sound and the wreck.
  void DeadExec(const HitParam* parm) override;

  // The intact model is shown exactly when isNormal, the wreck exactly when not.
  void SetCarStatus(bool isNormal);
  // The hit's smoke and fire (see VehicleHitEffects).
  void HitEffect(const eng::Vector3& hitPoint);
};

}  // namespace qJ
