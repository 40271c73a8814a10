#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/TriggerListener.h"
#include "level/vehicle/AICar_Script.h"

namespace eng {
class Collider;
}  // namespace eng

namespace qJ {

// A trigger zone on a self-driving car's way that slows it: while anything is inside the zone
// the car brakes and its engine pulls with `enginePower` only; once the zone is empty again the
// brakes come off and the engine has its own torque back.
class BrakeZone : public eng::Component, public eng::TriggerListener {
 public:
  // --- settings (scene) ---
  eng::Handle<AICar_Script> AICar;  // the car it slows
  float brakingPower = 20.0f;       // brake torque on the car's rear wheels inside
  float enginePower = 150.0f;       // the car's engine torque inside

  template <class S>
  static void Describe(S& s) {
    s.Field("AICar", &BrakeZone::AICar)
        .Field("brakingPower", &BrakeZone::brakingPower)
        .Field("enginePower", &BrakeZone::enginePower);
  }

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  int inside = 0;          // colliders in the zone now
  float carTorque = 0.0f;  // the car's engine torque before it was slowed
};

}  // namespace qJ
